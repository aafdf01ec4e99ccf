/*
 * Colours the vertices of a graphic's mesh from a gradient projected along an angle. The setters
 * store the new value and mark the vertices dirty, and the populate step then recolours what the
 * base class has built.
 */
#include "tools/ui/UIGradient.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/serialization/codecs/GradientCodec.h"

#include <algorithm>
#include <cmath>

namespace Orvex::TechArt::Tools::Components::UI {

const engine::FieldTable<UIGradient>& UIGradient::Fields()
{
    static const auto table = engine::FieldTable<UIGradient>{engine::Graphic::Fields()}
                                  .Add("gradient", &UIGradient::m_gradient)
                                  .Add("direction", &UIGradient::m_direction);
    return table;
}

void UIGradient::SetGradient(std::optional<engine::Gradient> gradient)
{
    m_gradient = std::move(gradient);
    SetVerticesDirty();
}

void UIGradient::SetDirection(float direction)
{
    m_direction = direction;
    SetVerticesDirty();
}

void UIGradient::OnPopulateMesh(engine::VertexHelper& vh)
{
    GeometryGraphic::OnPopulateMesh(vh);
    // Without a gradient the base mesh keeps its own colours, and the error is logged once per
    // object, however often the mesh is rebuilt.
    if (!m_gradient) {
        if (!m_missingGradientReported)
            engine::Log::Error("ERROR: UIGradient: OnPopulateMesh(): gradient of {} is NULL!", GetSceneObject().Name());
        m_missingGradientReported = true;
        return;
    }
    const float s = std::sin(m_direction);
    const float c = std::cos(m_direction);
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        engine::UIVertex vertex = vh.GetUIVertex(i);
        // UVs are moved from 0..1 to -1..1 and projected on (sin, cos). At direction 0 a vertex
        // with v = 0 gives -1, clamped to 0, and one with v = 1 gives 1.
        const float t = s * (2.0f * vertex.uv0.x - 1.0f) + c * (2.0f * vertex.uv0.y - 1.0f);
        vertex.color = engine::Color32::From(m_gradient->Evaluate(std::clamp(t, 0.0f, 1.0f)));
        vh.SetUIVertex(vertex, i);
    }
}

} // namespace Orvex::TechArt::Tools::Components::UI
