#pragma once

#include <string_view>

namespace Orvex::TechArt::Tools::Textures {

// The blit shader that stamps "_RenderTex", placed by "_Texture_ST" and tinted by "_Color",
// over the target's previous content "_BlendTex" (alpha over).
class StampShader {
public:
    static constexpr std::string_view Name = "Orvex/TechArt/TextureStamp";

    // Registers the shader once; safe to call again.
    static void Register();
};

} // namespace Orvex::TechArt::Tools::Textures
