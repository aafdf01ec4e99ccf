#pragma once

#include "game/cameras/BaseCameraState.h"

namespace Game {

// The missed final throw: on the win it follows the player's flying body.
class FinalLoseCameraState : public BaseCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
    // Follows the root body of the player's rig; without one (the skin is gone) the camera
    // stays on what it had.
    void OnCameraLive() override;
};

} // namespace Game
