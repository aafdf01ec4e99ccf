#include "engine/rendering/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<glm::vec3> vertices)
{
    m_vertices = std::move(vertices);
    ++m_revision;
    RecalculateBounds();
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    glm::vec3 min = m_vertices.front();
    glm::vec3 max = min;
    for (const glm::vec3& vertex : m_vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    m_bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals()
{
    m_normals.assign(m_vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const std::uint32_t a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        if (a >= m_vertices.size() || b >= m_vertices.size() || c >= m_vertices.size()) continue;
        const glm::vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_normals[a] += face;
        m_normals[b] += face;
        m_normals[c] += face;
    }
    for (glm::vec3& normal : m_normals) {
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    }
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_triangles.clear();
    m_bounds = {};
    ++m_revision;
}

} // namespace engine
