#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A camera: nothing is drawn, so for now it is only a place in the scene that can be switched off.
class Camera : public Behaviour {};

} // namespace engine
