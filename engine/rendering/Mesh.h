#pragma once

#include "engine/math/Bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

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
    const std::vector<glm::vec2>& Uv() const { return m_uv; }
    void SetUv(std::vector<glm::vec2> uv) { m_uv = std::move(uv); }
    // Three indices a triangle.
    const std::vector<std::uint32_t>& Triangles() const { return m_triangles; }
    void SetTriangles(std::vector<std::uint32_t> triangles) { m_triangles = std::move(triangles); }

    std::size_t VertexCount() const { return m_vertices.size(); }
    // The box around the vertices in the mesh's own space.
    const Bounds& GetBounds() const { return m_bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles, each face weighted by its area.
    void RecalculateNormals();
    void Clear();

    std::uint64_t Revision() const { return m_revision; }

private:
    std::string m_name;
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uv;
    std::vector<std::uint32_t> m_triangles;
    Bounds m_bounds;
    std::uint64_t m_revision = 0;
};

} // namespace engine
