#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Material;
class RenderTexture;
class Texture2D;

// What a CPU blit shader sees for one target pixel: its UV (pixel centre, 0..1), the blit's
// source and material, and the target's content before the blit.
struct BlitFragment {
    glm::vec2 uv;
    const Texture2D* source;
    const Material& material;
    const Texture2D& previous;
};

// Blits run on the CPU: a shader is a function registered under the shader name a material uses.
class Graphics {
public:
    using BlitShader = std::function<Color(const BlitFragment&)>;

    static void RegisterBlitShader(std::string name, BlitShader shader);
    static bool HasBlitShader(std::string_view name);

    // Without a material the source is copied (sampled bilinearly); with one, the material's
    // shader writes every target pixel. False (logged) when that shader is not registered.
    static bool Blit(const Texture2D* source, RenderTexture& target, const Material* material = nullptr);
    static void Clear(RenderTexture& target, const Color& color);
};

} // namespace engine
