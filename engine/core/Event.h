#pragma once

#include "engine/core/CallbackList.h"

#include <cstdint>
#include <functional>

namespace engine {

// A list of handlers called in the order they were added. Handlers added while the event is
// being raised wait for the next raise; handlers removed meanwhile are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) { return CallbackListBase::IdOf(m_handlers.Add(std::move(handler))); }
    Connection Connect(Handler handler) { return m_handlers.Add(std::move(handler)); }
    // Ends by itself when the owner is queued for destruction or destroyed.
    Connection Connect(const Object& owner, Handler handler)
    {
        Connection connection = m_handlers.Add(std::move(handler));
        connection.TieTo(owner);
        return connection;
    }

    // Unknown or already removed ids are ignored.
    void Remove(Id id) { m_handlers.Remove(id); }
    // A connection of another source is refused with an error.
    bool Remove(Connection& connection) { return m_handlers.Remove(connection); }

    void Raise(Args... args)
    {
        m_handlers.ForEach([&](Handler& handler) { handler(args...); });
    }

    bool Empty() const { return m_handlers.Empty(); }

private:
    CallbackList<Handler> m_handlers;
};

} // namespace engine
