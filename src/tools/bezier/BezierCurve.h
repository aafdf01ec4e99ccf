#pragma once

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Bezier {

// The curve formulas of one segment.
class BezierCurve {
public:
    // Parameters sampled by the nearest-point search: 0, 0.01, ... added in single precision
    // while below 1 (101 samples, the last just under 1).
    static constexpr float SampleStep = 0.01f;

    // t is clamped to 0..1.
    static glm::vec3 Cube(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3, float t);
    static glm::vec3 Square(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, float t);
    // The cubic's derivative; t is not clamped and the result is not normalised.
    static glm::vec3 Tangent(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3, float t);
    // The sampled parameter nearest to p; ties go to the smaller t.
    static float CubeInverse(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3,
        const glm::vec3& p, float& minDist);
};

} // namespace Orvex::TechArt::Tools::Bezier
