#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// The listener list of a widget (a button's clicks, a slider's value changes), called in the order
// the listeners were added. While it is being invoked, listeners added wait for the next invocation
// and listeners removed are skipped if their turn has not come yet.
template <class... Args>
class UiEvent {
public:
    ListenerId AddListener(std::function<void(Args...)> listener)
    {
        const ListenerId id = m_event.Add(std::move(listener));
        m_ids.push_back(id);
        return id;
    }

    // False when no listener has this id (already removed, or never added here).
    bool RemoveListener(ListenerId id)
    {
        const auto found = std::find(m_ids.begin(), m_ids.end(), id);
        if (found == m_ids.end()) return false;
        m_ids.erase(found);
        m_event.Remove(id);
        return true;
    }

    void RemoveAllListeners()
    {
        for (const ListenerId id : m_ids) m_event.Remove(id);
        m_ids.clear();
    }

    int ListenerCount() const { return static_cast<int>(m_ids.size()); }

    void Invoke(Args... args) { m_event.Raise(args...); }

private:
    Event<Args...> m_event;
    std::vector<ListenerId> m_ids;
};

} // namespace engine
