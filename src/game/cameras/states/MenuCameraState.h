#pragma once

#include "game/cameras/TargetGroupCameraState.h"

namespace Game {

// The menu shot: the player and every follow point of the level; the dead drop out.
class MenuCameraState : public TargetGroupCameraState {
public:
    void Inject(engine::Injector& injector) override;
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
};

} // namespace Game
