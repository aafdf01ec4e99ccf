/*
 * Poses a skinned mesh on the CPU and writes the result into a mesh the caller supplies. BakeMesh
 * builds one matrix a bone, then blends each vertex by its weights. Of the source's other data it
 * carries over UV channel 0, the index format and sub-mesh 0; normals are recalculated from the
 * posed triangles.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Bounds SkinnedMeshRenderer::LocalBounds() const
{
    // A box of zero size counts as not authored and falls back to the mesh's own, unposed bounds.
    if (m_localBounds.size != glm::vec3(0.0f)) return m_localBounds;
    return m_mesh ? m_mesh->GetBounds() : Bounds{};
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked, bool useScale) const
{
    // Done before the mesh check, so without a mesh the result is empty. `baked` must not be the
    // source mesh, which would be emptied here.
    baked.Clear();
    if (!m_mesh) return;
    const Transform& transform = GetTransform();
    // Into the renderer's space, with or without its scale.
    glm::mat4 toRenderer = transform.WorldToLocalMatrix();
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), transform.LossyScale());
    if (useScale) toRenderer = scale * toRenderer;

    const auto& weights = m_mesh->BoneWeights();
    const auto& bindPoses = m_mesh->BindPoses();
    // Weights are indexed by vertex below, so a list of another length is ignored and the mesh
    // bakes unposed.
    const bool skinned = !weights.empty() && weights.size() == m_mesh->VertexCount() && !m_bones.empty();
    std::vector<glm::mat4> skinning;
    if (skinned) {
        skinning.resize(m_bones.size(), glm::mat4(1.0f));
        for (std::size_t i = 0; i < m_bones.size(); ++i) {
            const Transform* bone = m_bones[i].Get();
            const glm::mat4 bind = i < bindPoses.size() ? bindPoses[i] : glm::mat4(1.0f);
            // Applied right to left: the bind pose takes a rest vertex into the bone's space, the
            // bone takes it to the world, and toRenderer brings it back. A missing bone leaves its
            // vertices at rest.
            skinning[i] = bone ? toRenderer * bone->LocalToWorldMatrix() * bind : (useScale ? scale : glm::mat4(1.0f));
        }
    }
    std::vector<glm::vec3> vertices;
    vertices.reserve(m_mesh->VertexCount());
    for (std::size_t v = 0; v < m_mesh->VertexCount(); ++v) {
        const glm::vec4 rest(m_mesh->Vertices()[v], 1.0f);
        if (!skinned) {
            vertices.emplace_back(useScale ? scale * rest : rest);
            continue;
        }
        glm::vec4 posed(0.0f);
        for (int k = 0; k < 4; ++k) {
            const BoneWeight& weight = weights[v];
            const int bone = weight.boneIndex[k];
            if (weight.weight[k] <= 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= skinning.size()) continue;
            // Weights of 0.75 and 0.25 place the vertex a quarter of the way from the first bone's
            // result to the second's.
            posed += skinning[static_cast<std::size_t>(bone)] * rest * weight.weight[k];
        }
        vertices.emplace_back(posed);
    }
    baked.SetVertices(std::move(vertices));
    baked.SetUVs(0, m_mesh->GetUVs(0));
    // Set before the triangles, because SetTriangles refuses indices the current format cannot
    // hold.
    baked.SetIndexFormat(m_mesh->GetIndexFormat());
    baked.SetTriangles(m_mesh->Triangles());
    baked.RecalculateNormals();
}

} // namespace engine
