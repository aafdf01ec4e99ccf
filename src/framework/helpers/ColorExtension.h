#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Orvex::Core::Utils::ColorExtension {

// Upper-case hex digits of the channels, each clamped to 0..1 and rounded to 0..255, for the
// inline colour tags of rich text: "RRGGBB" and "RRGGBBAA".
std::string ToHexRGB(const engine::Color& color);
std::string ToHexRGBA(const engine::Color& color);

} // namespace Orvex::Core::Utils::ColorExtension
