#pragma once

#include "game/cameras/BaseCameraState.h"

namespace Game {

// The shot of the weapon-collision camera; the run shot zooms it on a lost fight.
class WeaponCollisionCameraState : public BaseCameraState {};

} // namespace Game
