/*
 * Computes a spiral point from its index alone, so points can be asked for in any order.
 */
#include "tools/geometry/EvenSphereDistribution.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Orvex::TechArt::Tools::Geometry {

glm::vec3 EvenSphereDistribution::Calculate(int count, int index, float radius)
{
    if (count < 2) return glm::vec3(0.0f);
    // Gives equal steps in z: for a count of 5, index 1 has z = 1 - 2/4 = 0.5. The index must lie
    // in 0..count - 1, or acos leaves its domain.
    const float phi = std::acos(1.0f - 2.0f * static_cast<float>(index) / static_cast<float>(count - 1));
    const float theta = static_cast<float>(index) * 2.0f * glm::pi<float>() * Ratio;
    return glm::vec3(std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)) * radius;
}

} // namespace Orvex::TechArt::Tools::Geometry
