#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

// Callbacks kept by id, in the order they were added, that may add to or remove from the list
// while they run. A walk covers the slots present when it starts; a slot removed meanwhile is
// skipped, and destroyed only after the outermost walk, so no callback is destroyed while it runs.
template <class Slot>
class SlotList {
public:
    struct Entry {
        std::uint64_t id;
        bool live;
        Slot slot;
    };

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    // The entry stays in place until it is removed.
    Entry& Add(Slot slot)
    {
        m_entries.push_back(std::make_unique<Entry>(Entry{m_nextId++, true, std::move(slot)}));
        return *m_entries.back();
    }

    void Remove(std::uint64_t id)
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
            [id](const std::unique_ptr<Entry>& entry) { return entry->id == id; });
        if (found == m_entries.end() || !(*found)->live) return;
        (*found)->live = false;
        if (m_walking > 0) {
            m_hasRemoved = true;
            return;
        }
        // Destroyed once the list is whole again: what a slot captured may reach back into it.
        const std::unique_ptr<Entry> removed = std::move(*found);
        m_entries.erase(found);
    }

    void Clear()
    {
        for (const std::unique_ptr<Entry>& entry : m_entries) entry->live = false;
        if (m_walking > 0) {
            m_hasRemoved = true;
            return;
        }
        std::vector<std::unique_ptr<Entry>> removed;
        removed.swap(m_entries);
    }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        const WalkScope scope(*this);
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *m_entries[i];
            if (entry.live) visit(entry);
        }
    }

    template <class Visit>
    void ForOne(Entry& entry, Visit&& visit)
    {
        const WalkScope scope(*this);
        if (entry.live) visit(entry);
    }

    std::size_t LiveCount() const
    {
        return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
            [](const std::unique_ptr<Entry>& entry) { return entry->live; }));
    }

private:
    class WalkScope {
    public:
        explicit WalkScope(SlotList& list)
            : m_list(list)
        {
            ++m_list.m_walking;
        }
        ~WalkScope()
        {
            if (--m_list.m_walking == 0 && m_list.m_hasRemoved) m_list.DropRemoved();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        SlotList& m_list;
    };

    void DropRemoved()
    {
        m_hasRemoved = false;
        const auto firstRemoved = std::stable_partition(m_entries.begin(), m_entries.end(),
            [](const std::unique_ptr<Entry>& entry) { return entry->live; });
        const std::vector<std::unique_ptr<Entry>> removed(
            std::make_move_iterator(firstRemoved), std::make_move_iterator(m_entries.end()));
        m_entries.erase(firstRemoved, m_entries.end());
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_nextId = 1;
    int m_walking = 0;
    bool m_hasRemoved = false;
};

} // namespace engine
