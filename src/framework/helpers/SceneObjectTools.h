#pragma once

#include "framework/helpers/Bounds.h"

namespace engine {
class SceneObject;
}

namespace Orvex::Core::Utils::SceneObjectTools {

// The world box around every active mesh box of the object and its descendants; a zero box when
// none has a mesh. Sizes are never negative.
Bounds GetObjectBounds(const engine::SceneObject& object);

} // namespace Orvex::Core::Utils::SceneObjectTools
