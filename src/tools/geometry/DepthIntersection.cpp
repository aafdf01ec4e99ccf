/*
 * Tracks how far the nearby vertices reach along the intersection object's local x axis, and stops
 * once both sides are deep enough.
 */
#include "tools/geometry/DepthIntersection.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Geometry {

bool DepthIntersection::Intersect(const engine::Transform& intersectionTransform, const engine::Transform& modelTransform,
    std::span<const glm::vec3> meshVertices, float requiredDepth, float maxDistance)
{
    // Starting both at 0 means that, for a depth of 0 or more, vertices on one side alone cannot
    // pass.
    float min = 0.0f;
    float max = 0.0f;
    for (const glm::vec3& vertex : meshVertices) {
        const glm::vec3 local = intersectionTransform.InverseTransformPoint(modelTransform.TransformPoint(vertex));
        // Measured in local units, so the object's scale affects the reach of maxDistance.
        if (glm::length(local) > maxDistance) continue;
        min = std::min(min, local.x);
        max = std::max(max, local.x);
        if (min < -requiredDepth && max > requiredDepth) return true;
    }
    return false;
}

} // namespace Orvex::TechArt::Tools::Geometry
