#pragma once

#include "engine/reactive/Disposable.h"

#include <vector>

namespace engine {

// Holds subscriptions so an owner can end them all at once, typically when it goes away.
// Once disposed, anything added is disposed at once: a late subscription cannot outlive its owner.
class CompositeDisposable final : public IDisposable {
public:
    void Add(Subscription item);
    // Disposes everything held and stays open for more.
    void Clear();
    void Dispose() override;

    bool IsDisposed() const { return m_disposed; }
    std::size_t Count() const { return m_items.size(); }

private:
    std::vector<Subscription> m_items;
    bool m_disposed = false;
};

} // namespace engine
