/*
 * Creates a new square texture on each call and writes every pixel of it, either with one colour
 * or with a fade. The settings are only read, so the same settings give the same pixels.
 */
#include "tools/textures/TextureGenerator.h"

#include "tools/textures/GradientFill.h"

#include "engine/rendering/Texture2D.h"

namespace Orvex::TechArt::Tools::Textures {

std::shared_ptr<engine::Texture2D> TextureGenerator::Generate() const
{
    auto texture = std::make_shared<engine::Texture2D>(textureSize, textureSize);
    // Any mode other than Solid is drawn as a gradient.
    if (colorMode == ColorMode::Solid)
        LitWithColor(*texture);
    else
        LitWithGradient(*texture);
    return texture;
}

void TextureGenerator::LitWithColor(engine::Texture2D& texture) const
{
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) texture.SetPixel(x, y, litColor);
}

void TextureGenerator::LitWithGradient(engine::Texture2D& texture) const
{
    // The width serves as the fade's edge length for both axes, which relies on Generate() making
    // the texture square.
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            texture.SetPixel(x, y, GradientPixel(gradientDirection, texture.Width(), x, y, litColor));
}

} // namespace Orvex::TechArt::Tools::Textures
