#pragma once

namespace Orvex::GameCore {

class BaseGameState;

// Told by every loop state when it is entered and when it exits.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void OnStateEnter(BaseGameState& state) = 0;
    virtual void OnStateExit(BaseGameState& state) = 0;
    // A state object is going away (its scene was unloaded): it is forgotten as current or previous.
    virtual void OnStateDestroyed(BaseGameState& state) = 0;
};

} // namespace Orvex::GameCore
