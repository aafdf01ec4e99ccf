#pragma once

#include "tools/textures/TextureEnums.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Orvex::TechArt::Tools::Textures {

// Fills a square texture with a solid colour or a fade of it; the editor saves it to savePath.
class TextureGenerator : public engine::Behaviour {
public:
    int textureSize = static_cast<int>(TextureSize::Small);
    engine::Color litColor = engine::Color::White();
    ColorMode colorMode = ColorMode::Solid;
    GradientDirection gradientDirection = GradientDirection::LeftToRight;
    std::string savePath;

    // The "Generate" command.
    std::shared_ptr<engine::Texture2D> Generate() const;

private:
    void LitWithColor(engine::Texture2D& texture) const;
    void LitWithGradient(engine::Texture2D& texture) const;
};

} // namespace Orvex::TechArt::Tools::Textures
