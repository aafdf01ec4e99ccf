/*
 * Draws textures one over another into a render target through a blit material. The constructor
 * ties material and target together; each Render call then sets the stamp's values and blits.
 * Positions and scales are given in the units of the reference rectangle and turned into fractions
 * of it, so they do not depend on the target's resolution.
 */
#include "tools/textures/TextureRenderer.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

namespace Orvex::TechArt::Tools::Textures {

const engine::FieldTable<TextureRendererProps>& TextureRendererProps::Fields()
{
    static const auto table = engine::FieldTable<TextureRendererProps>{}.Add("BlitTexture", &TextureRendererProps::BlitTexture);
    return table;
}

TextureRenderer::TextureRenderer(const engine::Rect& rect, const TextureRendererProps& props, int textureSize)
    : TextureRenderer(std::make_shared<engine::RenderTexture>(textureSize, textureSize, 0), rect, props)
{
}

// The shader is looked up by name here, so it has to be registered before the renderer is built.
TextureRenderer::TextureRenderer(std::shared_ptr<engine::RenderTexture> rt, const engine::Rect& rect, const TextureRendererProps& props)
    : m_rt(std::move(rt))
    , m_material(std::make_shared<engine::Material>(engine::Shader::Find(props.BlitTexture), props.BlitTexture))
    , m_rect(rect)
{
    // The target is also the blend input, which is how a stamp is laid over earlier ones.
    m_material->SetTexture(BlendTex, m_rt);
}

void TextureRenderer::Render(const std::shared_ptr<engine::Texture2D>& texture, const glm::vec2& pos, float scale, const engine::Color& color)
{
    // All three values must be set before the blit, as the material still holds those of the
    // previous stamp.
    m_material->SetColor(ColorID, color);
    m_material->SetTexture(RenderTexture, texture);
    m_material->SetVector(RenderTextureSt, CalculateST(pos, scale));
    engine::Graphics::Blit(texture.get(), *m_rt, m_material.get());
}

glm::vec4 TextureRenderer::CalculateST(const glm::vec2& pos, float scale) const
{
    const glm::vec2 centre = m_rect.Center();
    // In a rectangle 4 wide centred on x = 0, pos.x = 1 and scale = 2 give offset 0.25 and size
    // 0.5.
    return {(pos.x - centre.x) / m_rect.width, (pos.y - centre.y) / m_rect.height, scale / m_rect.width, scale / m_rect.height};
}

void TextureRenderer::Clear(const engine::Color& background) { engine::Graphics::Clear(*m_rt, background); }

// Blits without the stamp material, so position, scale and tint play no part.
void TextureRenderer::Clear(const engine::Texture2D& tex) { engine::Graphics::Blit(&tex, *m_rt); }

// This also releases a target that was handed to the constructor, even if others still hold it.
void TextureRenderer::Dispose() { m_rt->Release(); }

} // namespace Orvex::TechArt::Tools::Textures
