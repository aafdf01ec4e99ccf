#pragma once

#include "tools/textures/TextureEnums.h"

#include "engine/core/Color.h"

namespace Orvex::TechArt::Tools::Textures {

// The colour of pixel (x, y) (x the column from the left) of an n x n fade of `color`; every
// channel, alpha included, is scaled.
engine::Color GradientPixel(GradientDirection direction, int n, int x, int y, const engine::Color& color);

} // namespace Orvex::TechArt::Tools::Textures
