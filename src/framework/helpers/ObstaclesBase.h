#pragma once

#include "engine/core/Behaviour.h"

namespace Orvex::Core::Utils {

// The common base of obstacle objects, so they can be found by type.
class ObstaclesBase : public engine::Behaviour {};

} // namespace Orvex::Core::Utils
