#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::TechArt::Tools::Textures {

// Names the blit shader that stamps textures into a render target.
class TextureRendererProps {
public:
    static const engine::FieldTable<TextureRendererProps>& Fields();

    std::string BlitTexture;
};

} // namespace Orvex::TechArt::Tools::Textures
