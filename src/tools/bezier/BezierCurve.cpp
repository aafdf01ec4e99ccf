/*
 * Evaluates quadratic and cubic segments by repeated linear interpolation, gives the cubic's
 * derivative as a polynomial, and inverts a cubic by sampling it. The functions keep no state; the
 * inverse search calls Cube for each sample and so costs 101 evaluations per segment.
 */
#include "tools/bezier/BezierCurve.h"

#include <algorithm>
#include <limits>

namespace Orvex::TechArt::Tools::Bezier {
namespace {

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

} // namespace

glm::vec3 BezierCurve::Cube(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 a = Lerp(b0, b1, t);
    const glm::vec3 b = Lerp(b1, b2, t);
    const glm::vec3 c = Lerp(b2, b3, t);
    const glm::vec3 d = Lerp(a, b, t);
    const glm::vec3 e = Lerp(b, c, t);
    return Lerp(d, e, t);
}

glm::vec3 BezierCurve::Square(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return Lerp(Lerp(b0, b1, t), Lerp(b1, b2, t), t);
}

glm::vec3 BezierCurve::Tangent(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3, float t)
{
    const float u = 1.0f - t;
    // At t = 0 this is 3 (b1 - b0) and at t = 1 it is 3 (b3 - b2), so a tangent point lying on its
    // anchor gives a zero vector there.
    return -3.0f * u * u * b0 + (3.0f * u * u - 6.0f * t * u) * b1 + (6.0f * t * u - 3.0f * t * t) * b2
        + 3.0f * t * t * b3;
}

float BezierCurve::CubeInverse(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2, const glm::vec3& b3,
    const glm::vec3& p, float& minDist)
{
    minDist = std::numeric_limits<float>::max();
    float best = 0.0f;
    for (float t = 0.0f; t < 1.0f; t += SampleStep) {
        const float distance = glm::distance(Cube(b0, b1, b2, b3, t), p);
        if (distance < minDist) {
            minDist = distance;
            best = t;
        }
    }
    return best;
}

} // namespace Orvex::TechArt::Tools::Bezier
