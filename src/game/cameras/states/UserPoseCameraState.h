#pragma once

#include "game/cameras/BaseCameraState.h"

namespace Game {

// The posing shot: close on the player.
class UserPoseCameraState : public BaseCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
};

} // namespace Game
