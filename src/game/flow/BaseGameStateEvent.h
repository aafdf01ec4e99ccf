#pragma once

#include "engine/di/TypeId.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvex::GameCore {

class BaseGameState;

// Handler lists by loop-state type. A handler filed under a type runs for states of that
// class and of every class derived from it; types run in the order they were first used.
class BaseGameStateEvent {
public:
    using Handler = std::function<void(BaseGameState&)>;
    using HandlerId = std::uint64_t;

    template <class T>
    HandlerId Subscribe(Handler handler)
    {
        return Subscribe(engine::TypeId::Of<T>(), &IsA<T>, std::move(handler));
    }
    // For every state.
    HandlerId Subscribe(Handler handler);

    // False when the type has no list or the handler is not in it.
    template <class T>
    bool Unsubscribe(HandlerId handler)
    {
        return Unsubscribe(engine::TypeId::Of<T>(), handler);
    }
    bool Unsubscribe(HandlerId handler);

    // Each matching type's handlers run over a copy of its list, so a handler may unsubscribe
    // itself or others while it runs.
    void CallEvent(BaseGameState& state) const;

private:
    using Match = bool (*)(const BaseGameState&);
    struct TypeHandlers {
        engine::TypeId type;
        Match matches;
        std::vector<std::pair<HandlerId, Handler>> handlers;
    };

    template <class T>
    static bool IsA(const BaseGameState& state)
    {
        if constexpr (std::is_same_v<T, BaseGameState>) return true;
        else return dynamic_cast<const T*>(&state) != nullptr;
    }

    HandlerId Subscribe(engine::TypeId type, Match matches, Handler handler);
    bool Unsubscribe(engine::TypeId type, HandlerId handler);

    std::vector<TypeHandlers> m_types; // lists are never removed
    HandlerId m_nextId = 1;
};

} // namespace Orvex::GameCore
