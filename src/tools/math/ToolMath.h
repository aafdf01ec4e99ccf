#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Orvex::TechArt::Tools::Math {

// Authoring data holds zero-length edges and tangents: they normalise to zero rather than NaN.
template <glm::length_t L>
glm::vec<L, float> Normalized(const glm::vec<L, float>& v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<L, float>(0.0f);
}

// Component-wise interpolation along the shorter arc, normalised; t is clamped to 0..1.
inline glm::quat LerpRotation(const glm::quat& a, glm::quat b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat blended(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(blended);
}

} // namespace Orvex::TechArt::Tools::Math
