#pragma once

#include <glm/glm.hpp>

#include <cmath>

namespace Orvex::TechArt::Tools::Geometry::MathExtensions {

// The remainder of each component by 1, keeping the input's sign (-1.25 gives -0.25).
inline glm::vec4 Frac(const glm::vec4& a)
{
    return {std::fmod(a.x, 1.0f), std::fmod(a.y, 1.0f), std::fmod(a.z, 1.0f), std::fmod(a.w, 1.0f)};
}

inline glm::vec4 yzww(const glm::vec4& a) { return {a.y, a.z, a.w, a.w}; }

} // namespace Orvex::TechArt::Tools::Geometry::MathExtensions
