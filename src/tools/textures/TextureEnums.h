#pragma once

namespace Orvex::TechArt::Tools::Textures {

// Texture edge lengths in pixels.
enum class TextureSize { Small = 256, Medium = 512, High = 1024, VeryHigh = 2048 };
enum class ColorMode { Solid = 0, Gradient = 1 };
enum class GradientDirection { LeftToRight = 0, RightToLeft = 1, CenterToEdge = 2, EdgeToCenter = 3 };

} // namespace Orvex::TechArt::Tools::Textures
