#pragma once

#include "game/cameras/TargetGroupCameraState.h"

namespace Game {

// The run: the player and the first follow point.
class RunAnimationCameraState : public TargetGroupCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
};

} // namespace Game
