#pragma once

#include "engine/core/IDisposable.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Ends one entry of a list of observers or timers by its id. It only holds the list weakly,
// so disposing after the list is gone is safe.
template <class Owner>
class IdSubscription final : public IDisposable {
public:
    IdSubscription(std::weak_ptr<Owner> owner, std::uint64_t id)
        : m_owner(std::move(owner))
        , m_id(id)
    {
    }

    void Dispose() override
    {
        if (const std::shared_ptr<Owner> owner = std::exchange(m_owner, {}).lock()) owner->Remove(m_id);
    }

private:
    std::weak_ptr<Owner> m_owner;
    std::uint64_t m_id;
};

} // namespace engine
