#pragma once

#include "engine/core/Behaviour.h"

namespace Game {

// A marker that bonus-level content places on objects; it does nothing itself.
class GravityController : public engine::Behaviour {};

} // namespace Game
