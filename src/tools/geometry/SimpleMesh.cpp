/*
 * Builds up mesh data in growable lists, joins meshes and exchanges the data with engine meshes.
 * Pieces are added by appending, so triangle indices have to be shifted by the vertices already
 * present. Every access to a UV channel by number goes through one range check, except in the
 * loops that count the channels themselves.
 */
#include "tools/geometry/SimpleMesh.h"

#include "tools/math/ToolMath.h"

#include "engine/rendering/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Orvex::TechArt::Tools::Geometry {

void SimpleMesh::AddTris(std::span<const int> t, bool absoluteIndex)
{
    // With 4 vertices present, relative index 0 becomes 4, so relative triangles must be added
    // before their own vertices.
    const int offset = absoluteIndex ? 0 : VCount();
    m_tris.reserve(m_tris.size() + t.size());
    for (const int index : t) m_tris.push_back(index + offset);
}

void SimpleMesh::AddUV(std::span<const glm::vec4> uv, int index)
{
    // An index equal to the channel count opens the next channel; a higher or negative one throws
    // in Channel().
    if (index == UVChannelCount()) {
        m_uvs.emplace_back();
        m_uvs.back().reserve(uv.size());
    }
    std::vector<glm::vec4>& channel = Channel(index);
    channel.insert(channel.end(), uv.begin(), uv.end());
}

void SimpleMesh::SetUV(const glm::vec4& uv, int index)
{
    std::vector<glm::vec4>& channel = Channel(index);
    std::fill(channel.begin(), channel.end(), uv);
}

void SimpleMesh::Append(const SimpleMesh& sm, const glm::mat4& modelToWorld)
{
    // Triangles go first, while VCount() is still the offset of the first vertex appended below.
    AddTris(sm.m_tris, false);
    // A mesh without channels gains none here, whatever `sm` holds.
    const int shared = std::min(UVChannelCount(), sm.UVChannelCount());
    for (int k = 0; k < shared; ++k) AddUV(sm.m_uvs[k], k);
    m_vertices.reserve(m_vertices.size() + sm.m_vertices.size());
    for (std::size_t i = 0; i < sm.m_vertices.size(); ++i) {
        m_vertices.push_back(glm::vec3(modelToWorld * glm::vec4(sm.m_vertices[i], 1.0f)));
        // With w = 0 the normal ignores the matrix's translation, and normalising removes its
        // scale. A vertex without a normal makes at() throw.
        m_normals.push_back(Math::Normalized(glm::vec3(modelToWorld * glm::vec4(sm.m_normals.at(i), 0.0f))));
    }
}

std::shared_ptr<engine::Mesh> SimpleMesh::ToMesh(std::shared_ptr<engine::Mesh> mesh) const
{
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // A mesh passed in is reused, so its old contents must go before the new lists are written.
    mesh->Clear();
    mesh->SetName(m_name);
    // 16-bit indices reach 65535 vertices; long paths, big planes and batches go past that.
    mesh->SetIndexFormat(VCount() > MaxVertices16 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    mesh->SetVertices(m_vertices);
    mesh->SetTriangles(std::vector<std::uint32_t>(m_tris.begin(), m_tris.end()), 0);
    mesh->SetNormals(m_normals);
    if (!m_colors.empty()) mesh->SetColors(m_colors);
    for (int channel = 0; channel < UVChannelCount(); ++channel) mesh->SetUVs(channel, m_uvs[channel]);
    return mesh;
}

void SimpleMesh::FromMesh(const engine::Mesh& from)
{
    m_vertices = from.Vertices();
    const std::vector<std::uint32_t>& tris = from.GetTriangles(0);
    m_tris.assign(tris.begin(), tris.end());
    m_normals = from.Normals();
    // The loop runs over this mesh's own channels: with two here, channels 0 and 1 are read and
    // further ones in `from` are ignored.
    for (int channel = 0; channel < UVChannelCount(); ++channel) m_uvs[channel] = from.GetUVs(channel);
}

std::vector<glm::vec4>& SimpleMesh::Channel(int index)
{
    if (index < 0 || index >= UVChannelCount())
        throw std::out_of_range(fmt::format("UV channel {} does not exist ({} channels).", index, UVChannelCount()));
    return m_uvs[index];
}

const std::vector<glm::vec4>& SimpleMesh::Channel(int index) const
{
    // The cast only shares the range check; the other overload changes nothing itself.
    return const_cast<SimpleMesh*>(this)->Channel(index);
}

} // namespace Orvex::TechArt::Tools::Geometry
