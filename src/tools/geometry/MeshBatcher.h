#pragma once

#include "tools/geometry/BatchSettings.h"
#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class SceneObject;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// The merge steps of a batch: sources carried into a parent's space and appended to one mesh.
class MeshBatcher {
public:
    // Below the 65535 vertices that 16-bit indices address.
    static constexpr int MaxVerticesCount = 65000;

    // Appends one source's sub-mesh; false (nothing appended) when the merged mesh would pass
    // the vertex limit. A merged mesh that is still empty takes any source, alone.
    static bool Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::MeshFilter& filter, int submeshIndex,
        const engine::Transform& parent);
    // Sub-mesh 0 of every object's mesh, in order, in parent's space; no vertex limit.
    static std::shared_ptr<engine::Mesh> Batch(const std::vector<engine::SceneObject*>& gos, const engine::Transform& parent,
        const glm::vec3& pivot, const BatchSettings& settings, const std::string& name);

    static void MergeTris(std::vector<int>& tris, int vertexCount, const engine::MeshFilter& filter, int submeshIndex);
    static void MergeVertices(std::vector<glm::vec3>& vertices, const engine::MeshFilter& filter, const engine::Transform& parent,
        const glm::vec3& pivot);
    static void MergeNormals(std::vector<glm::vec3>& normals, const engine::MeshFilter& filter, const engine::Transform& parent);
    static void MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh);
    static void WritePivot(const engine::Mesh& mesh, const glm::vec3& pivot, SimpleMesh& intoMesh, int intoChannel);
};

} // namespace Orvex::TechArt::Tools::Geometry
