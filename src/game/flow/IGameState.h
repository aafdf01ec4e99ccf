#pragma once

namespace Orvex::GameCore {

class BaseGameState;

// Which loop state is entered now, and which one exited last.
class IGameState {
public:
    virtual ~IGameState() = default;
    // None while no state is entered.
    virtual BaseGameState* CurrentState() const = 0;
    virtual BaseGameState* PreviewState() const = 0;
};

} // namespace Orvex::GameCore
