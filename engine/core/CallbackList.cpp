/*
 * Keeps callbacks sorted by order and allows adding, removing and clearing while the list is
 * walked. The list shares ownership of each slot, and connections refer to it weakly; slot->list
 * doubles as the live mark, null meaning released. During a walk a removal only clears that mark,
 * and an insertion that would shift entries waits in m_added. Settle later drops the released
 * slots and merges the waiting ones, and must run only when m_walking is zero.
 */
#include "engine/core/CallbackList.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace engine {

void Connection::Release()
{
    // Emptying m_slot first makes a second Release do nothing. The locked pointer keeps the slot
    // alive while the list drops its own share.
    const std::shared_ptr<detail::CallbackSlotState> slot = std::exchange(m_slot, {}).lock();
    if (slot && slot->list) slot->list->Release(*slot);
}

bool Connection::IsConnected() const
{
    const std::shared_ptr<detail::CallbackSlotState> slot = m_slot.lock();
    if (!slot || !slot->list) return false;
    // A tied slot counts as disconnected as soon as its owner is gone or being destroyed, even if
    // the list has not released it yet.
    if (!slot->tied) return true;
    const Object* owner = Object::Find(slot->owner);
    return owner && !owner->IsBeingDestroyed();
}

Connection& Connection::TieTo(const Object& owner)
{
    if (const std::shared_ptr<detail::CallbackSlotState> slot = m_slot.lock()) {
        // The owner is kept by id, so a destroyed one shows up as a failed lookup and not as a
        // dangling pointer.
        slot->owner = owner.Id();
        slot->tied = true;
    }
    return *this;
}

CallbackListBase::CallbackListBase(CallbackListBase&& other) noexcept
    : m_slots(std::move(other.m_slots))
    , m_added(std::move(other.m_added))
{
    // Connections reach the list through their slot, so live slots must point to the new address.
    // Released ones stay null, or they would come back to life.
    for (const SlotPtr& slot : m_slots)
        if (slot->list) slot->list = this;
    for (const SlotPtr& slot : m_added)
        if (slot->list) slot->list = this;
}

CallbackListBase::~CallbackListBase()
{
    // Unhooked first: what the callbacks captured may release connections as it goes.
    for (const SlotPtr& slot : m_slots) slot->list = nullptr;
    for (const SlotPtr& slot : m_added) slot->list = nullptr;
}

Connection CallbackListBase::Insert(SlotPtr slot, int order)
{
    // Unique across lists, so an id handed to the wrong list is simply not found there.
    static std::atomic<std::uint64_t> nextId{1};
    // Ids start at 1, which leaves 0 for IdOf to return when there is no live slot.
    slot->id = nextId++;
    slot->order = order;
    slot->list = this;
    Connection connection{std::weak_ptr(slot)};
    // A walk in progress stops at its first count, so only an insertion before the end must wait.
    if (m_walking > 0 && !m_slots.empty() && order < m_slots.back()->order) m_added.push_back(std::move(slot));
    else InsertSorted(m_slots, std::move(slot));
    return connection;
}

bool CallbackListBase::Remove(std::uint64_t id)
{
    for (std::vector<SlotPtr>* list : {&m_slots, &m_added}) {
        const auto found = std::find_if(list->begin(), list->end(), [id](const SlotPtr& slot) { return slot->id == id; });
        if (found == list->end()) continue;
        // A slot released during a walk is still in the list until Settle, so a second removal by
        // the same id reports false.
        if (!(*found)->list) return false;
        Release(**found);
        return true;
    }
    return false;
}

bool CallbackListBase::Remove(Connection& connection)
{
    const std::shared_ptr<detail::CallbackSlotState> slot = connection.m_slot.lock();
    // A connection of another list is refused before anything changes and stays connected. An
    // empty or already released one passes on and yields false.
    if (slot && slot->list && slot->list != this) {
        Log::Error("Unable to release a connection: it belongs to another source");
        return false;
    }
    const bool live = slot && slot->list;
    connection.Release();
    return live;
}

void CallbackListBase::Clear()
{
    for (const SlotPtr& slot : m_slots) slot->list = nullptr;
    for (const SlotPtr& slot : m_added) slot->list = nullptr;
    // Slots are only marked here and destroyed in Settle, so a walk in progress keeps its
    // positions.
    m_hasRemoved = true;
    if (m_walking == 0) Settle();
}

std::size_t CallbackListBase::LiveCount() const
{
    const auto live = [](const SlotPtr& slot) { return slot->list != nullptr; };
    return static_cast<std::size_t>(std::count_if(m_slots.begin(), m_slots.end(), live) +
        std::count_if(m_added.begin(), m_added.end(), live));
}

std::uint64_t CallbackListBase::IdOf(const Connection& connection)
{
    const std::shared_ptr<detail::CallbackSlotState> slot = connection.m_slot.lock();
    return slot && slot->list ? slot->id : 0;
}

bool CallbackListBase::Admits(detail::CallbackSlotState& slot)
{
    if (!slot.tied) return true;
    const Object* owner = Object::Find(slot.owner);
    if (owner && !owner->IsBeingDestroyed()) return true;
    // Ties are enforced lazily, when the slot is asked about. With no walk in progress this may
    // destroy the slot, so a caller without its own share must not use it after a false result.
    Release(slot);
    return false;
}

detail::CallbackSlotState* CallbackListBase::Find(const Connection& connection) const
{
    const std::shared_ptr<detail::CallbackSlotState> slot = connection.m_slot.lock();
    return slot && slot->list == this ? slot.get() : nullptr;
}

void CallbackListBase::Release(detail::CallbackSlotState& slot)
{
    slot.list = nullptr;
    m_hasRemoved = true;
    // The slot is not touched past this point, since Settle may have dropped the last share of it.
    if (m_walking == 0) Settle();
}

void CallbackListBase::Settle()
{
    // Taken out before they are destroyed: what a callback captured may reach back into the list.
    std::vector<SlotPtr> removed;
    if (m_hasRemoved) {
        m_hasRemoved = false;
        for (std::vector<SlotPtr>* list : {&m_slots, &m_added}) {
            // The partition is stable, so the remaining slots stay sorted and equal orders keep
            // their sequence.
            const auto firstRemoved = std::stable_partition(list->begin(), list->end(), [](const SlotPtr& slot) { return slot->list != nullptr; });
            std::move(firstRemoved, list->end(), std::back_inserter(removed));
            list->erase(firstRemoved, list->end());
        }
    }
    for (SlotPtr& slot : m_added) InsertSorted(m_slots, std::move(slot));
    m_added.clear();
}

void CallbackListBase::InsertSorted(std::vector<SlotPtr>& list, SlotPtr slot)
{
    // upper_bound places a slot after its equals: a 5 put into 0, 5, 5, 10 lands at index 3, so
    // callbacks of the same order stay in the order they were added.
    const auto at = std::upper_bound(list.begin(), list.end(), slot->order,
        [](int order, const SlotPtr& entry) { return order < entry->order; });
    list.insert(at, std::move(slot));
}

} // namespace engine
