#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class CallbackListBase;

namespace detail {

// What a connection sees of one callback. It outlives the list, which unhooks itself when it goes.
struct CallbackSlotState {
    std::uint64_t id = 0;
    int order = 0;
    CallbackListBase* list = nullptr; // null once released or once the list is gone
    ObjectId owner;
    bool tied = false;
};

} // namespace detail

// One callback of one list, held by whoever may end it. Dropping a connection leaves the
// callback in place (the game keeps ids and handles and ends them when it chooses); moving it
// hands on the right to end it. Releasing twice, or after the list is gone, does nothing.
class Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Release();
    bool IsConnected() const;
    // The callback also ends when `owner` is queued for destruction or destroyed, so it never
    // calls into a dead object.
    Connection& TieTo(const Object& owner);

private:
    friend class CallbackListBase;
    explicit Connection(std::weak_ptr<detail::CallbackSlotState> slot)
        : m_slot(std::move(slot))
    {
    }

    std::weak_ptr<detail::CallbackSlotState> m_slot;
};

// The bookkeeping every callback list shares: ids unique across all lists, orders, additions
// and removals during a walk. A walk covers the callbacks present when it starts; one added
// meanwhile is first called by a later walk (a nested one included), one removed meanwhile is
// skipped and destroyed only after the outermost walk, so no callback is destroyed while it runs.
class CallbackListBase {
public:
    CallbackListBase(const CallbackListBase&) = delete;
    CallbackListBase& operator=(const CallbackListBase&) = delete;

    // False when the id is unknown or already removed.
    bool Remove(std::uint64_t id);
    // A connection of another list is refused with an error.
    bool Remove(Connection& connection);
    void Clear();

    std::size_t LiveCount() const;
    bool Empty() const { return LiveCount() == 0; }

    // Its id, for lists whose users remove by id; 0 once released.
    static std::uint64_t IdOf(const Connection& connection);

protected:
    using SlotPtr = std::shared_ptr<detail::CallbackSlotState>;

    CallbackListBase() = default;
    CallbackListBase(CallbackListBase&& other) noexcept;
    CallbackListBase& operator=(CallbackListBase&&) = delete;
    ~CallbackListBase();

    Connection Insert(SlotPtr slot, int order);
    void BeginWalk() { ++m_walking; }
    void EndWalk()
    {
        if (--m_walking == 0 && (m_hasRemoved || !m_added.empty())) Settle();
    }
    // False, and the slot released, when its owner is going.
    bool Admits(detail::CallbackSlotState& slot);
    // The live slot of a connection made by this list, else nullptr.
    detail::CallbackSlotState* Find(const Connection& connection) const;

    std::vector<SlotPtr> m_slots; // sorted by order, then by when they were added

private:
    friend class Connection;

    void Release(detail::CallbackSlotState& slot);
    void Settle();
    static void InsertSorted(std::vector<SlotPtr>& list, SlotPtr slot);

    std::vector<SlotPtr> m_added; // during a walk, with an order below the last one
    int m_walking = 0;
    bool m_hasRemoved = false;
};

// Callbacks of type Slot (a std::function, or a struct of them) that may add to or remove from
// the list while they run. Walking allocates nothing.
template <class Slot>
class CallbackList : public CallbackListBase {
public:
    struct Entry : detail::CallbackSlotState {
        explicit Entry(Slot s)
            : slot(std::move(s))
        {
        }
        std::uint64_t Id() const { return id; }
        // False from the moment it is released, even while it runs.
        bool IsLive() const { return list != nullptr; }
        Slot slot;
    };

    CallbackList() = default;
    CallbackList(CallbackList&&) noexcept = default;

    // Lower orders run first; equal orders in the order they were added.
    Connection Add(Slot slot, int order = 0) { return Insert(std::make_shared<Entry>(std::move(slot)), order); }
    // visit(Slot&) for each live callback present when the walk starts.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        ForEachEntry([&visit](Entry& entry) { visit(entry.slot); });
    }

    // The same walk, for callers that need the id or liveness of the callback they run.
    template <class Visit>
    void ForEachEntry(Visit&& visit)
    {
        BeginWalk();
        // Removals are only marked and additions go after the walked range, so indices hold.
        const std::size_t count = m_slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            detail::CallbackSlotState& slot = *m_slots[i];
            if (slot.list && Admits(slot)) visit(static_cast<Entry&>(slot));
        }
        EndWalk();
    }

    // visit(Entry&) for the callback behind a connection just made, if it is still live.
    template <class Visit>
    void ForOne(const Connection& connection, Visit&& visit)
    {
        BeginWalk();
        if (detail::CallbackSlotState* state = Find(connection); state && Admits(*state))
            visit(static_cast<Entry&>(*state));
        EndWalk();
    }
};

} // namespace engine
