#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core::Utils::VectorExtension {

// The quadratic Bezier point at t, clamped to 0..1.
template <glm::length_t L>
glm::vec<L, float> GetBezierCurvePoint(const glm::vec<L, float>& p0, const glm::vec<L, float>& p1, const glm::vec<L, float>& p2, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec<L, float> a = p0 + (p1 - p0) * t;
    const glm::vec<L, float> b = p1 + (p2 - p1) * t;
    return a + (b - a) * t;
}

// "(x, y)" with each component in its shortest exact text, for debug lines.
std::string ToFullString(const glm::vec2& v);
std::string ToFullString(const glm::vec3& v);
std::string ToFullString(const glm::vec4& v);

// "<color=#RRGGBB>[name (x, y)]</color>" for the debug console.
std::string ToFullColoredString(const glm::vec2& v, const engine::Color& color, std::string_view name);
std::string ToFullColoredString(const glm::vec3& v, const engine::Color& color, std::string_view name);
std::string ToFullColoredString(const glm::vec4& v, const engine::Color& color, std::string_view name);

inline glm::vec3 GetV3fromV2(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
inline glm::vec2 GetV2fromV3(const glm::vec3& v) { return {v.x, v.y}; }
std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& points);
std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& points);

} // namespace Orvex::Core::Utils::VectorExtension
