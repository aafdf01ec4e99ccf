/*
 * Draws one line per vertex, starting at the vertex's world position, with nothing drawn unless
 * the mesh has a normal for each vertex.
 */
#include "tools/geometry/MeshNormals.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

namespace Orvex::TechArt::Tools::Geometry {

void MeshNormals::DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected)
{
    if (!selected || !show) return;
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const engine::Mesh& mesh = *filter->SharedMesh();
    // The loop indexes both lists with the same i, so their lengths must agree.
    if (mesh.Normals().empty() || mesh.Normals().size() != mesh.VertexCount()) return;
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    gizmos.SetColor({0, 1, 0, 1});
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        const glm::vec3 from(toWorld * glm::vec4(mesh.Vertices()[i], 1.0f));
        // A unit normal gives a line as long as size, whatever the object's scale.
        gizmos.DrawLine(from, from + mesh.Normals()[i] * size);
    }
}

} // namespace Orvex::TechArt::Tools::Geometry
