/*
 * Appends source meshes to one growing mesh, converting positions and normals from the source's
 * space to the parent's. One Batch overload takes a single sub-mesh and reports when the target is
 * full, so its caller can open another; the other merges a whole list and returns the finished
 * mesh. Both go through the same Merge steps, which write straight into the lists that the merged
 * mesh links out. Triangles go in before vertices, because their offset is the vertex count so
 * far.
 */
#include "tools/geometry/MeshBatcher.h"

#include "tools/math/ToolMath.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

namespace Orvex::TechArt::Tools::Geometry {

bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::MeshFilter& filter, int submeshIndex,
    const engine::Transform& parent)
{
    // The filter must have a shared mesh here; the list overload checks this itself.
    const engine::Mesh& mesh = *filter.SharedMesh();
    // All vertices of the source are counted and appended, even though the triangles come from one
    // sub-mesh. A mesh batched for two of its sub-meshes therefore adds its vertices twice.
    const int sourceVertices = static_cast<int>(mesh.VertexCount());
    if (simpleMesh.VCount() + sourceVertices > MaxVerticesCount) {
        // A source over the limit never fits: it goes alone into a fresh mesh (32-bit indices).
        if (simpleMesh.VCount() > 0) return false;
        engine::Log::Warning("MeshBatcher: {} has {} vertices, over {}: merged alone", filter.GetSceneObject().Name(),
            sourceVertices, MaxVerticesCount);
    }
    std::vector<int>* tris = nullptr;
    simpleMesh.LinkTris(tris);
    // VCount() must be read before MergeVertices runs; afterwards it would include this source and
    // push the indices too far.
    MergeTris(*tris, simpleMesh.VCount(), filter, submeshIndex);
    std::vector<glm::vec3>* vertices = nullptr;
    simpleMesh.LinkVertices(vertices);
    MergeVertices(*vertices, filter, parent, glm::vec3(0.0f));
    std::vector<glm::vec3>* normals = nullptr;
    simpleMesh.LinkNormals(normals);
    MergeNormals(*normals, filter, parent);
    if (settings.UV0) MergeUVs(0, simpleMesh, mesh);
    if (settings.UV1) MergeUVs(1, simpleMesh, mesh);
    if (settings.Colors) simpleMesh.AddColors(mesh.Colors());
    if (settings.Pivots.Write)
        WritePivot(mesh, parent.InverseTransformPoint(filter.GetTransform().Position()), simpleMesh, settings.Pivots.UVIndex);
    return true;
}

std::shared_ptr<engine::Mesh> MeshBatcher::Batch(const std::vector<engine::SceneObject*>& gos, const engine::Transform& parent,
    const glm::vec3& pivot, const BatchSettings& settings, const std::string& name)
{
    SimpleMesh merged(name);
    std::vector<int>* tris = nullptr;
    std::vector<glm::vec3>* vertices = nullptr;
    std::vector<glm::vec3>* normals = nullptr;
    // The lists are linked once and reused for every object, while VCount() is read anew in the
    // loop to give each source its own offset.
    merged.LinkTris(tris);
    merged.LinkVertices(vertices);
    merged.LinkNormals(normals);
    for (engine::SceneObject* go : gos) {
        const auto* filter = go->GetComponent<engine::MeshFilter>();
        // Objects without a filter or a mesh are skipped and leave no gap in the merged lists.
        if (!filter || !filter->SharedMesh()) continue;
        const engine::Mesh& mesh = *filter->SharedMesh();
        MergeTris(*tris, merged.VCount(), *filter, 0);
        MergeVertices(*vertices, *filter, parent, pivot);
        MergeNormals(*normals, *filter, parent);
        if (settings.Colors) merged.AddColors(mesh.Colors());
        if (settings.UV0) MergeUVs(0, merged, mesh);
        if (settings.UV1) MergeUVs(1, merged, mesh);
    }
    return merged.ToMesh();
}

void MeshBatcher::MergeTris(std::vector<int>& tris, int vertexCount, const engine::MeshFilter& filter, int submeshIndex)
{
    const std::vector<std::uint32_t>& source = filter.SharedMesh()->GetTriangles(submeshIndex);
    tris.reserve(tris.size() + source.size());
    // With 100 vertices already merged, source index 2 becomes 102.
    for (const std::uint32_t index : source) tris.push_back(static_cast<int>(index) + vertexCount);
}

void MeshBatcher::MergeVertices(
    std::vector<glm::vec3>& vertices, const engine::MeshFilter& filter, const engine::Transform& parent, const glm::vec3&)
{
    // Read from right to left: source local to world, then world to parent local. The w of 1 below
    // lets the translation take effect.
    const glm::mat4 toParent = parent.WorldToLocalMatrix() * filter.GetTransform().LocalToWorldMatrix();
    const std::vector<glm::vec3>& source = filter.SharedMesh()->Vertices();
    vertices.reserve(vertices.size() + source.size());
    for (const glm::vec3& vertex : source) vertices.push_back(glm::vec3(toParent * glm::vec4(vertex, 1.0f)));
}

void MeshBatcher::MergeNormals(std::vector<glm::vec3>& normals, const engine::MeshFilter& filter, const engine::Transform& parent)
{
    // The turn from source space to parent space; being a pure rotation, it keeps the length of
    // the normals.
    const glm::quat turn = glm::inverse(parent.Rotation()) * filter.GetTransform().Rotation();
    const std::vector<glm::vec3>& source = filter.SharedMesh()->Normals();
    normals.reserve(normals.size() + source.size());
    for (const glm::vec3& normal : source) normals.push_back(turn * normal);
}

void MeshBatcher::MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh)
{
    const std::vector<glm::vec4>& uvs = mesh.GetUVs(channel);
    if (!uvs.empty()) {
        simpleMesh.AddUV(uvs, channel);
        return;
    }
    // A source without this channel still adds one zero UV per vertex; otherwise the UVs of later
    // sources would slide onto the wrong vertices.
    const std::vector<glm::vec4> zeros(mesh.VertexCount(), glm::vec4(0.0f));
    simpleMesh.AddUV(zeros, channel);
}

void MeshBatcher::WritePivot(const engine::Mesh& mesh, const glm::vec3& pivot, SimpleMesh& intoMesh, int intoChannel)
{
    // Every vertex of the source carries the same pivot, in xyz with w at 0.
    const std::vector<glm::vec4> pivots(mesh.VertexCount(), glm::vec4(pivot, 0.0f));
    intoMesh.AddUV(pivots, intoChannel);
}

} // namespace Orvex::TechArt::Tools::Geometry
