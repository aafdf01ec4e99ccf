/*
 * Files handlers by state type and, for a given state, runs the lists whose type test accepts it.
 * The overloads without a type use the base class, which accepts every state. Ids come from one
 * counter for all types, but a handler can be removed only through the type it was filed under.
 */
#include "game/flow/BaseGameStateEvent.h"

#include "game/flow/BaseGameState.h"

#include <algorithm>

namespace Orvex::GameCore {

BaseGameStateEvent::HandlerId BaseGameStateEvent::Subscribe(Handler handler)
{
    return Subscribe<BaseGameState>(std::move(handler));
}

bool BaseGameStateEvent::Unsubscribe(HandlerId handler)
{
    return Unsubscribe<BaseGameState>(handler);
}

BaseGameStateEvent::HandlerId BaseGameStateEvent::Subscribe(engine::TypeId type, Match matches, Handler handler)
{
    auto found = std::find_if(m_types.begin(), m_types.end(), [&](const TypeHandlers& entry) { return entry.type == type; });
    if (found == m_types.end()) found = m_types.insert(m_types.end(), TypeHandlers{type, matches, {}});
    const HandlerId id = m_nextId++;
    found->handlers.emplace_back(id, std::move(handler));
    return id;
}

bool BaseGameStateEvent::Unsubscribe(engine::TypeId type, HandlerId handler)
{
    const auto found = std::find_if(m_types.begin(), m_types.end(), [&](const TypeHandlers& entry) { return entry.type == type; });
    if (found == m_types.end()) return false;
    auto& handlers = found->handlers;
    const auto entry = std::find_if(handlers.begin(), handlers.end(), [handler](const auto& item) { return item.first == handler; });
    if (entry == handlers.end()) return false;
    // An emptied list stays, so its type keeps its place in the call order.
    handlers.erase(entry);
    return true;
}

void BaseGameStateEvent::CallEvent(BaseGameState& state) const
{
    // By index: a handler may register a new type, which moves the list.
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        if (!m_types[i].matches(state)) continue;
        // Because of the copy, a handler removed during the loop still runs this time, and one
        // added to this list waits for the next call.
        const auto handlers = m_types[i].handlers;
        for (const auto& [id, handler] : handlers) handler(state);
    }
}

} // namespace Orvex::GameCore
