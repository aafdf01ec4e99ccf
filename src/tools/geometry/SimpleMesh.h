#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace Orvex::TechArt::Tools::Geometry {

// The library's editable mesh: growable lists of vertices, normals, triangle indices, colours
// and four-component UV channels. Channels are added in order; a skipped channel number is an
// index error (std::out_of_range).
class SimpleMesh {
public:
    // The most vertices 16-bit indices address.
    static constexpr int MaxVertices16 = 65535;

    explicit SimpleMesh(std::string name = {})
        : m_name(std::move(name))
    {
    }

    const std::string& Name() const { return m_name; }

    void AddVertices(std::span<const glm::vec3> v) { m_vertices.insert(m_vertices.end(), v.begin(), v.end()); }
    void AddNormals(std::span<const glm::vec3> n) { m_normals.insert(m_normals.end(), n.begin(), n.end()); }
    void AddColors(std::span<const engine::Color> list) { m_colors.insert(m_colors.end(), list.begin(), list.end()); }
    // Relative indices count from the current vertex count: triangles written for vertices that
    // are appended next.
    void AddTris(std::span<const int> t, bool absoluteIndex);
    void AddUV(std::span<const glm::vec4> uv, int index);
    void SetUV(const glm::vec4& uv, int index);
    std::vector<glm::vec4> GetUV(int index) const { return Channel(index); }

    std::vector<glm::vec3> Vertices() const { return m_vertices; }
    std::vector<glm::vec3> Normals() const { return m_normals; }
    std::vector<int> Tris() const { return m_tris; }
    const std::vector<engine::Color>& Colors() const { return m_colors; }
    int VCount() const { return static_cast<int>(m_vertices.size()); }
    int UVChannelCount() const { return static_cast<int>(m_uvs.size()); }

    // The lists themselves, for editing in place.
    void LinkVertices(std::vector<glm::vec3>*& link) { link = &m_vertices; }
    void LinkNormals(std::vector<glm::vec3>*& link) { link = &m_normals; }
    void LinkTris(std::vector<int>*& link) { link = &m_tris; }
    void LinkUV(int index, std::vector<glm::vec4>*& uv) { uv = &Channel(index); }

    // Appends `sm` carried by modelToWorld; only the UV channels both meshes have are appended.
    void Append(const SimpleMesh& sm, const glm::mat4& modelToWorld);

    // Writes everything into `mesh` (cleared first), or a new mesh; past 65535 vertices the
    // mesh takes 32-bit indices.
    std::shared_ptr<engine::Mesh> ToMesh(std::shared_ptr<engine::Mesh> mesh = nullptr) const;
    // Takes the vertices, sub-mesh 0 and normals, and refills the UV channels this mesh has;
    // colours and the channel count stay.
    void FromMesh(const engine::Mesh& from);

private:
    std::vector<glm::vec4>& Channel(int index);
    const std::vector<glm::vec4>& Channel(int index) const;

    std::string m_name;
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<int> m_tris;
    std::vector<engine::Color> m_colors;
    std::vector<std::vector<glm::vec4>> m_uvs;
};

} // namespace Orvex::TechArt::Tools::Geometry
