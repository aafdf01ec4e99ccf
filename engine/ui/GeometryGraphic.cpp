/*
 * Keeps one mesh per graphic: enabling or disabling marks it dirty, and a rebuild populates it,
 * runs the modifiers over it and clears the marks.
 */
#include "engine/ui/GeometryGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GeometryGraphic::Rebuild()
{
    OnPopulateMesh(m_geometry);
    for (IMeshModifier* modifier : GetSceneObject().GetComponents<IMeshModifier>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
        // A modifier that is not a Behaviour has no enabled switch, so it runs regardless.
        if (behaviour && !behaviour->Enabled()) continue;
        modifier->ModifyMesh(m_geometry);
    }
    m_verticesDirty = false;
    m_materialDirty = false;
}

void GeometryGraphic::OnPopulateMesh(VertexHelper& vh)
{
    // The mesh is kept between rebuilds and the triangles below index from zero, so the old
    // vertices have to go first.
    vh.Clear();
    const Rect rect = GetRectTransform().GetRect();
    const Color32 color = Color32::From(GetColor());
    const auto corner = [&](float x, float y, float u, float v) {
        vh.AddVert({glm::vec3(x, y, 0.0f), color, glm::vec4(u, v, 0.0f, 0.0f), glm::vec4(0.0f)});
    };
    corner(rect.x, rect.y, 0, 0);
    corner(rect.x, rect.y + rect.height, 0, 1);
    corner(rect.x + rect.width, rect.y + rect.height, 1, 1);
    corner(rect.x + rect.width, rect.y, 1, 0);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void GeometryGraphic::OnEnable()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

void GeometryGraphic::OnDisable() { SetVerticesDirty(); }

} // namespace engine
