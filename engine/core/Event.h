#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added. Handlers added while the event is
// being raised wait for the next raise; handlers removed meanwhile are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler)
    {
        const Id id = m_nextId++;
        m_handlers.push_back({id, std::move(handler)});
        return id;
    }

    void Remove(Id id)
    {
        for (auto& entry : m_handlers)
            if (entry.id == id) entry.handler = nullptr;
        if (m_raising == 0) Compact();
    }

    void Raise(Args... args)
    {
        ++m_raising;
        const std::size_t count = m_handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_handlers[i].handler) continue;
            // Copy first: the handler may add to the list and move the storage.
            Handler handler = m_handlers[i].handler;
            handler(args...);
        }
        if (--m_raising == 0) Compact();
    }

    bool Empty() const { return m_handlers.empty(); }

private:
    struct Entry {
        Id id;
        Handler handler;
    };

    void Compact()
    {
        std::erase_if(m_handlers, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> m_handlers;
    Id m_nextId = 1;
    int m_raising = 0;
};

} // namespace engine
