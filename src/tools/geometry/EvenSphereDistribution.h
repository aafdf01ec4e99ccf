#pragma once

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Geometry {

// Points spread evenly over a sphere by a golden-angle spiral from the +z pole to the -z pole.
class EvenSphereDistribution {
public:
    // The authored single-precision value, not the golden ratio's 0.618034.
    static constexpr float Ratio = 0.618003f;

    static glm::vec3 Calculate(int count, int index, float radius);
};

} // namespace Orvex::TechArt::Tools::Geometry
