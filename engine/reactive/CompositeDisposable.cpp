#include "engine/reactive/CompositeDisposable.h"

namespace engine {

void CompositeDisposable::Add(Subscription item)
{
    if (!item) return;
    if (m_disposed) {
        item->Dispose();
        return;
    }
    m_items.push_back(std::move(item));
}

void CompositeDisposable::Clear()
{
    // Taken out first: disposing an item may add to or clear this composite.
    std::vector<Subscription> items;
    items.swap(m_items);
    for (const Subscription& item : items) item->Dispose();
}

void CompositeDisposable::Dispose()
{
    m_disposed = true;
    Clear();
}

} // namespace engine
