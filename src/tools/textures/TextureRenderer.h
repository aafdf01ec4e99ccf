#pragma once

#include "tools/textures/TextureRendererProps.h"

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Material;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace Orvex::TechArt::Tools::Textures {

// Stamps textures into a square render target at a place and scale inside a reference rectangle.
class TextureRenderer {
public:
    static constexpr const char* BlendTex = "_BlendTex";
    static constexpr const char* RenderTexture = "_RenderTex";
    static constexpr const char* RenderTextureSt = "_Texture_ST";
    static constexpr const char* ColorID = "_Color";

    TextureRenderer(const engine::Rect& rect, const TextureRendererProps& props, int textureSize);
    TextureRenderer(std::shared_ptr<engine::RenderTexture> rt, const engine::Rect& rect, const TextureRendererProps& props);

    const std::shared_ptr<engine::RenderTexture>& Texture() const { return m_rt; }
    const std::shared_ptr<engine::Material>& Material() const { return m_material; }

    void Render(const std::shared_ptr<engine::Texture2D>& texture, const glm::vec2& pos, float scale)
    {
        Render(texture, pos, scale, engine::Color::White());
    }
    void Render(const std::shared_ptr<engine::Texture2D>& texture, const glm::vec2& pos, float scale, const engine::Color& color);
    // Offset of pos from the rectangle's centre and the stamp's size, both in rectangle units.
    glm::vec4 CalculateST(const glm::vec2& pos, float scale) const;
    void Clear(const engine::Color& background);
    void Clear(const engine::Texture2D& tex);
    void Dispose();

private:
    std::shared_ptr<engine::RenderTexture> m_rt;
    std::shared_ptr<engine::Material> m_material;
    engine::Rect m_rect;
};

} // namespace Orvex::TechArt::Tools::Textures
