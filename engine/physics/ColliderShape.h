#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class Mesh;

// What a collider asks the physics world to build, in the collider's own space before scale.
// Two equal descriptions build the same shape, so the world rebuilds only on a change.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};    // box
    float radius = 0.5f;     // sphere, capsule
    float height = 2.0f;     // capsule, caps included
    int direction = 1;       // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh; // convex mesh
    std::uint64_t meshRevision = 0;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

} // namespace engine
