#pragma once

#include "tools/textures/TextureRenderer.h"

#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace Orvex::TechArt::Tools::Textures {

// Demo driver: shows a render target on a mesh whose UVs are projected from the same rectangle.
class TextureRendererTest : public engine::Behaviour {
public:
    std::shared_ptr<const TextureRendererProps> rendererProps;
    int resolution = 256;
    engine::Color backgroundColor = engine::Color::Black();
    engine::Rect rect{0, 0, 1, 1};
    std::shared_ptr<engine::Texture2D> tex;
    engine::Color color = engine::Color::White();
    glm::vec2 pos{0.0f};
    float scale = 1.0f;
    engine::MeshRenderer* renderer = nullptr;
    engine::MeshFilter* filter = nullptr;

    // Creation: call once the references are set (content sets them before waking).
    void Begin();
    // The "Render" and "Clear" commands.
    void RenderCommand();
    void ClearCommand();
    TextureRenderer* Renderer() const { return m_tr.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<TextureRenderer> m_tr;
};

} // namespace Orvex::TechArt::Tools::Textures
