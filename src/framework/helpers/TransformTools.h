#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Orvex::Core::Utils::TransformTools {

// Deactivates every direct child, last first, and destroys it at the end of the frame; `keep`,
// when it is a child, stays.
void RemoveAllChildren(engine::Transform& transform, const engine::SceneObject* keep = nullptr);

// The largest uniform scale that fits the object's box into the border's. Axes on which the
// object is flat set no limit; an object flat on every axis keeps scale 1.
float Calculate3DObjectScale(const engine::Bounds& gObjectBounds, const engine::Bounds& borderBounds);

} // namespace Orvex::Core::Utils::TransformTools
