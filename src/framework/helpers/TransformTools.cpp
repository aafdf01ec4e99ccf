/*
 * Clears an object's children and works out the scale that fits one box into another. The two
 * functions are independent and keep no state.
 */
#include "framework/helpers/TransformTools.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <cmath>
#include <limits>

namespace Orvex::Core::Utils::TransformTools {

void RemoveAllChildren(engine::Transform& transform, const engine::SceneObject* keep)
{
    const auto& children = transform.GetSceneObject().Children();
    // Counting down keeps the remaining indices valid even if the current child leaves the list.
    for (std::size_t i = children.size(); i > 0; --i) {
        engine::SceneObject& child = *children[i - 1];
        if (&child == keep) continue;
        // Destruction waits for the end of the frame, so this hides the child until then.
        child.SetActive(false);
        engine::Engine::Current().Destroy(child);
    }
}

float Calculate3DObjectScale(const engine::Bounds& gObjectBounds, const engine::Bounds& borderBounds)
{
    float scale = std::numeric_limits<float>::infinity();
    // An object of size (2, 4, 0) in a border of (10, 10, 10) gives 5 and 2.5 and skips the flat
    // axis, so the scale is 2.5.
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        if (gObjectBounds.size[axis] == 0.0f) continue;
        scale = std::min(scale, std::abs(borderBounds.size[axis] / gObjectBounds.size[axis]));
    }
    return std::isinf(scale) ? 1.0f : scale;
}

} // namespace Orvex::Core::Utils::TransformTools
