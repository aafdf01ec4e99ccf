#pragma once

#include "engine/core/Color.h"
#include "engine/math/Bounds.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Up to four bones move a skinned vertex, by weights that add up to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
};

class Mesh;

// How wide a mesh's triangle indices are: 16 bits address at most 65535 vertices.
enum class IndexFormat { UInt16, UInt32 };

// One part of a combined mesh, carried into the combined mesh's space by `transform`.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
};

// Triangle mesh data on the CPU: nothing is uploaded, so a mesh is what it holds. Every change
// of the vertices bumps the revision, which tells colliders built from it to rebuild.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name)
        : m_name(std::move(name))
    {
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    // Also recalculates the bounds.
    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<glm::vec3> normals) { m_normals = std::move(normals); }
    // UV channel 0's first two components.
    std::vector<glm::vec2> Uv() const;
    void SetUv(const std::vector<glm::vec2>& uv);
    // Eight UV channels of four components each; an empty channel is unused.
    static constexpr int UVChannelCount = 8;
    // Empty for a channel outside 0..7.
    const std::vector<glm::vec4>& GetUVs(int channel) const;
    // False (logged) for a channel outside 0..7.
    bool SetUVs(int channel, std::vector<glm::vec4> uvs);
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors) { m_colors = std::move(colors); }

    IndexFormat GetIndexFormat() const { return m_indexFormat; }
    void SetIndexFormat(IndexFormat format) { m_indexFormat = format; }
    // At least one sub-mesh; growing adds empty ones, shrinking drops the last ones.
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // Three indices a triangle; empty for a sub-mesh that does not exist.
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    // False (logged, nothing changed) for a sub-mesh that does not exist or an index the format
    // cannot hold.
    bool SetTriangles(std::vector<std::uint32_t> triangles, int subMesh);
    // Sub-mesh 0.
    const std::vector<std::uint32_t>& Triangles() const { return m_subMeshes.front(); }
    void SetTriangles(std::vector<std::uint32_t> triangles) { SetTriangles(std::move(triangles), 0); }

    // Skinning: a weight set a vertex and, per bone, the bone's world-to-local matrix at bind time.
    const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { m_boneWeights = std::move(weights); }
    const std::vector<glm::mat4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<glm::mat4> poses) { m_bindPoses = std::move(poses); }

    std::size_t VertexCount() const { return m_vertices.size(); }
    // The box around the vertices in the mesh's own space.
    const Bounds& GetBounds() const { return m_bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles, each face weighted by its area.
    void RecalculateNormals();
    void Clear();

    // All parts in one mesh, their vertices (and normals) carried into the combined space.
    static std::shared_ptr<Mesh> Combine(std::span<const CombineInstance> parts, std::string name = {});
    // A box of `size` centred on the origin, four vertices a face so each face has its normal.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    // A capsule along y of total `height`, caps included, with `segments` around and `rings`
    // down each cap.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16, int rings = 4);

    std::uint64_t Revision() const { return m_revision; }

private:
    std::string m_name;
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::array<std::vector<glm::vec4>, UVChannelCount> m_uvs;
    std::vector<Color> m_colors;
    std::vector<std::vector<std::uint32_t>> m_subMeshes{1};
    IndexFormat m_indexFormat = IndexFormat::UInt16;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<glm::mat4> m_bindPoses;
    Bounds m_bounds;
    std::uint64_t m_revision = 0;
};

} // namespace engine
