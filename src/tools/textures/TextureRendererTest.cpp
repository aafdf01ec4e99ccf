/*
 * Connects a texture renderer to a scene object so that stamps show on its surface. Begin has to
 * run before the render and clear commands, which use the renderer it creates.
 */
#include "tools/textures/TextureRendererTest.h"

#include "tools/geometry/UVRectMapper.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"

namespace Orvex::TechArt::Tools::Textures {

void TextureRendererTest::Begin()
{
    m_tr = std::make_unique<TextureRenderer>(rect, *rendererProps, resolution);
    m_tr->Clear(backgroundColor);
    // The object displays the target itself, so later stamps need no new assignment.
    if (engine::Material* material = renderer->GetMaterial()) material->SetTexture("_MainTex", m_tr->Texture());
    // Uses the renderer's rectangle, so a stamp's position matches world x and z on the surface.
    Geometry::UVRectMapper::Map(renderer->GetTransform(), *filter->SharedMesh(), rect);
}

void TextureRendererTest::RenderCommand() { m_tr->Render(tex, pos, scale, color); }

void TextureRendererTest::ClearCommand() { m_tr->Clear(backgroundColor); }

void TextureRendererTest::OnDestroy()
{
    // The object may be destroyed before Begin has created a renderer.
    if (m_tr) m_tr->Dispose();
}

} // namespace Orvex::TechArt::Tools::Textures
