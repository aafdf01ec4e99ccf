#pragma once

#include <glm/glm.hpp>

#include <span>

namespace engine {
class Transform;
}

namespace Orvex::TechArt::Tools::Geometry {

// Whether the nearby part of a model reaches `requiredDepth` to both sides of the intersection
// object's local yz plane (vertices farther than `maxDistance` from it are left out).
class DepthIntersection {
public:
    static bool Intersect(const engine::Transform& intersectionTransform, const engine::Transform& modelTransform,
        std::span<const glm::vec3> meshVertices, float requiredDepth, float maxDistance);
};

} // namespace Orvex::TechArt::Tools::Geometry
