#pragma once

#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// A 2D profile in its xy plane: each vertex smooth (normal averaged across it) or hard (doubled).
struct ProfileData {
    std::vector<glm::vec3> Vertices{{-0.25f, -0.25f, 0.0f}, {-0.25f, 0.25f, 0.0f}, {0.25f, 0.25f, 0.0f}, {0.25f, -0.25f, 0.0f}};
    std::vector<bool> Smooth{false, false, false, false};
    glm::vec2 Size{1.0f, 1.0f};

    int Length() const { return static_cast<int>(Vertices.size()); }
    void Insert(int index, const glm::vec3& value);
    void RemoveAt(int index);

    // The scaled outline with a normal a vertex, no triangles.
    SimpleMesh CalculateVertices() const;
};

} // namespace Orvex::TechArt::Tools::Geometry
