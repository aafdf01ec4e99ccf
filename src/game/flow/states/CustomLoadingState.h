#pragma once

#include "game/flow/states/LoadingState.h"

namespace Orvex::GameCore {

// The game's loading state: a level interrupted by closing the game restarts at its first
// sub-level.
class CustomLoadingState : public LoadingState {
public:
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomLoadingState, ILoadingState>(container); }

protected:
    void OnEnter() override;
};

} // namespace Orvex::GameCore
