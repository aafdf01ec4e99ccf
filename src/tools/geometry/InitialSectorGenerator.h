#pragma once

#include "tools/geometry/ProfileData.h"
#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// The cap polygon of a profile, with its normals and UV channel 0.
class InitialSectorGenerator {
public:
    static SimpleMesh GenerateSmooth(const ProfileData& data);
    // u runs 0..1 over the x extent (0 everywhere when the profile has no width), v is 0.
    static std::vector<glm::vec4> GenerateUV(std::span<const glm::vec3> vertices);
};

} // namespace Orvex::TechArt::Tools::Geometry
