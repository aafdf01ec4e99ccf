/*
 * Computes one pixel of a fade by scaling the colour with a factor from 0 to 1, taken from the
 * column or from the distance to the centre.
 */
#include "tools/textures/GradientFill.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace Orvex::TechArt::Tools::Textures {
namespace {

engine::Color Scaled(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

// 0 at the centre, 1 on the inscribed circle and beyond.
float DistanceFromCentre(int n, int x, int y)
{
    // For n = 4 the centre is at (2, 2), so that pixel gives 0, while corner (0, 0) gives about
    // 1.41 and is clamped to 1.
    const float half = static_cast<float>(n) / 2.0f;
    return std::clamp(glm::length(glm::vec2(half - static_cast<float>(x), half - static_cast<float>(y))) / half, 0.0f, 1.0f);
}

} // namespace

engine::Color GradientPixel(GradientDirection direction, int n, int x, int y, const engine::Color& color)
{
    const auto size = static_cast<float>(n);
    switch (direction) {
    // For n = 4 the factor falls from 1 at x = 0 to 1/4 at x = 3 and never reaches 0; the opposite
    // direction mirrors this.
    case GradientDirection::LeftToRight: return Scaled(color, static_cast<float>(n - x) / size);
    case GradientDirection::RightToLeft: return Scaled(color, static_cast<float>(x + 1) / size);
    case GradientDirection::CenterToEdge: return Scaled(color, 1.0f - DistanceFromCentre(n, x, y));
    case GradientDirection::EdgeToCenter: return Scaled(color, DistanceFromCentre(n, x, y));
    }
    return color;
}

} // namespace Orvex::TechArt::Tools::Textures
