#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class SceneObject;
}

namespace Orvex::Core::Utils::SceneObjectTools {

// The world box around what the active renderers of the object and its descendants draw; a zero
// box when none draws a mesh. Sizes are never negative.
engine::Bounds GetObjectBounds(const engine::SceneObject& object);

} // namespace Orvex::Core::Utils::SceneObjectTools
