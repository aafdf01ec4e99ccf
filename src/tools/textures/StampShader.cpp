/*
 * Supplies the pixel function that lays a tinted texture over what a render target already holds.
 * For each pixel it works out where the pixel falls within the stamp, and returns the old content
 * when it falls outside. The material carries the stamp, its placement and its tint under the
 * names TextureRenderer sets.
 */
#include "tools/textures/StampShader.h"

#include "tools/textures/TextureRenderer.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture2D.h"

#include <memory>

namespace Orvex::TechArt::Tools::Textures {
namespace {

// The top colour is weighted by its alpha here, so it must not be premultiplied. A top alpha of
// 0.25 over an opaque pixel gives 0.25 + 0.75 = 1.
engine::Color Over(const engine::Color& top, const engine::Color& bottom)
{
    const float keep = 1.0f - top.a;
    return {top.r * top.a + bottom.r * keep, top.g * top.a + bottom.g * keep, top.b * top.a + bottom.b * keep, top.a + bottom.a * keep};
}

engine::Color Stamp(const engine::BlitFragment& fragment)
{
    const engine::Material& material = fragment.material;
    const engine::Color below = fragment.previous.GetPixelBilinear(fragment.uv.x, fragment.uv.y);
    const std::shared_ptr<engine::Texture2D> stamp = material.GetTexture(TextureRenderer::RenderTexture);
    const glm::vec4 st = material.GetVector(TextureRenderer::RenderTextureSt);
    // Without a stamp, or with a zero size that could not be divided by, the pixel keeps its
    // content.
    if (!stamp || st.z == 0.0f || st.w == 0.0f) return below;
    // st.xy is the stamp centre's offset from the target's centre and st.zw its size. With st.x =
    // 0.25 and st.z = 0.5, uv.x = 0.75 gives 0.5, the middle of the stamp, and uv.x = 0.5 gives 0,
    // its edge.
    const glm::vec2 local = (fragment.uv - glm::vec2(0.5f) - glm::vec2(st.x, st.y)) / glm::vec2(st.z, st.w) + glm::vec2(0.5f);
    if (local.x < 0.0f || local.y < 0.0f || local.x > 1.0f || local.y > 1.0f) return below;
    const engine::Color tint = material.GetColor(TextureRenderer::ColorID);
    const engine::Color texel = stamp->GetPixelBilinear(local.x, local.y);
    return Over({texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a}, below);
}

} // namespace

void StampShader::Register()
{
    // The lookup keeps a repeated call from registering a second shader under this name.
    if (!engine::Shader::Find(Name)) engine::Shader::Register(std::make_shared<engine::Shader>(std::string(Name)));
    engine::Graphics::RegisterBlitShader(std::string(Name), Stamp);
}

} // namespace Orvex::TechArt::Tools::Textures
