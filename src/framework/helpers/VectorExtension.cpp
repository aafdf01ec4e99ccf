/*
 * Turns glm vectors into debug text and converts point lists between two and three dimensions. The
 * public overloads for each vector size forward to two private templates, so the layout of the
 * text is defined once. The coloured form wraps the same component list in a colour tag and a
 * name.
 */
#include "framework/helpers/VectorExtension.h"

#include "framework/helpers/ColorExtension.h"

#include <fmt/format.h>

namespace Orvex::Core::Utils::VectorExtension {
namespace {

// The first component is written before the loop so that separators fall only between values:
// (0.5, 2.25) becomes "0.5, 2.25", with the brackets left to the caller.
template <glm::length_t L>
std::string Components(const glm::vec<L, float>& v)
{
    std::string text = fmt::format("{}", v[0]);
    for (glm::length_t i = 1; i < L; ++i) text += fmt::format(", {}", v[i]);
    return text;
}

template <glm::length_t L>
std::string Colored(const glm::vec<L, float>& v, const engine::Color& color, std::string_view name)
{
    return fmt::format("<color=#{}>[{} ({})]</color>", ColorExtension::ToHexRGB(color), name, Components(v));
}

} // namespace

std::string ToFullString(const glm::vec2& v)
{
    return "(" + Components(v) + ")";
}

std::string ToFullString(const glm::vec3& v)
{
    return "(" + Components(v) + ")";
}

std::string ToFullString(const glm::vec4& v)
{
    return "(" + Components(v) + ")";
}

std::string ToFullColoredString(const glm::vec2& v, const engine::Color& color, std::string_view name)
{
    return Colored(v, color, name);
}

std::string ToFullColoredString(const glm::vec3& v, const engine::Color& color, std::string_view name)
{
    return Colored(v, color, name);
}

std::string ToFullColoredString(const glm::vec4& v, const engine::Color& color, std::string_view name)
{
    return Colored(v, color, name);
}

// Order and count are kept, and each new point gets z = 0.
std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& points)
{
    std::vector<glm::vec3> converted;
    converted.reserve(points.size());
    for (const glm::vec2& point : points) converted.push_back(GetV3fromV2(point));
    return converted;
}

// Drops z, so a round trip through this and ToVector3Array restores only points that had z = 0.
std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& points)
{
    std::vector<glm::vec2> converted;
    converted.reserve(points.size());
    for (const glm::vec3& point : points) converted.push_back(GetV2fromV3(point));
    return converted;
}

} // namespace Orvex::Core::Utils::VectorExtension
