/*
 * Formats colours as hex text, converting each float channel to a byte value first.
 */
#include "framework/helpers/ColorExtension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Orvex::Core::Utils::ColorExtension {
namespace {

int Channel(float value)
{
    // Clamping keeps the result within two hex digits. Halves round away from zero: 0.5 gives
    // 127.5, then 128, printed as 80.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::string ToHexRGB(const engine::Color& color)
{
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

std::string ToHexRGBA(const engine::Color& color)
{
    return ToHexRGB(color) + fmt::format("{:02X}", Channel(color.a));
}

} // namespace Orvex::Core::Utils::ColorExtension
