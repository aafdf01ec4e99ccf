/*
 * Stores mesh data, derives bounds and normals from it, and builds merged, box and capsule meshes.
 * Vertices, normals and UVs are parallel arrays matched by position, and triangles are index
 * triples kept per sub-mesh. The setters do not check one array against another, so callers keep
 * the lengths in step; the builders fill local arrays first and hand them over once complete.
 */
#include "engine/rendering/Mesh.h"

#include "engine/log/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::SetVertices(std::vector<glm::vec3> vertices)
{
    // Replacing the vertices raises the revision and refreshes the bounds, but leaves normals, UVs
    // and triangles as they were.
    m_vertices = std::move(vertices);
    ++m_revision;
    RecalculateBounds();
}

std::vector<glm::vec2> Mesh::Uv() const
{
    std::vector<glm::vec2> uv;
    uv.reserve(m_uvs[0].size());
    // Channels hold four components; z and w are dropped here, and SetUv writes them as 0.
    for (const glm::vec4& channel : m_uvs[0]) uv.emplace_back(channel);
    return uv;
}

void Mesh::SetUv(const std::vector<glm::vec2>& uv)
{
    std::vector<glm::vec4> channel;
    channel.reserve(uv.size());
    for (const glm::vec2& value : uv) channel.emplace_back(value, 0.0f, 0.0f);
    m_uvs[0] = std::move(channel);
}

const std::vector<glm::vec4>& Mesh::GetUVs(int channel) const
{
    // A shared empty list, so a bad channel can still be answered by reference.
    static const std::vector<glm::vec4> none;
    return channel >= 0 && channel < UVChannelCount ? m_uvs[channel] : none;
}

bool Mesh::SetUVs(int channel, std::vector<glm::vec4> uvs)
{
    if (channel < 0 || channel >= UVChannelCount) {
        Log::Error("Mesh {}: no UV channel {} (0..{})", m_name, channel, UVChannelCount - 1);
        return false;
    }
    m_uvs[channel] = std::move(uvs);
    return true;
}

// At least one sub-mesh remains. Shrinking discards the triangles of those cut off; growing adds
// empty ones.
void Mesh::SetSubMeshCount(int count) { m_subMeshes.resize(static_cast<std::size_t>(std::max(count, 1))); }

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const
{
    static const std::vector<std::uint32_t> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[subMesh] : none;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh {}: no sub-mesh {} ({} sub-meshes)", m_name, subMesh, SubMeshCount());
        return false;
    }
    constexpr std::uint32_t Max16 = 65535;
    // The index format has to be widened before large indices are set, as a refused list leaves
    // the old triangles in place. Indices are not compared with the vertex count.
    if (m_indexFormat == IndexFormat::UInt16
        && std::any_of(triangles.begin(), triangles.end(), [](std::uint32_t index) { return index > Max16; })) {
        Log::Error("Mesh {}: an index past {} needs the 32-bit index format", m_name, Max16);
        return false;
    }
    m_subMeshes[subMesh] = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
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
    for (const std::vector<std::uint32_t>& triangles : m_subMeshes)
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle with an index past the vertices is skipped whole, as reading it would run off
        // the array.
        if (a >= m_vertices.size() || b >= m_vertices.size() || c >= m_vertices.size()) continue;
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal harder.
        const glm::vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_normals[a] += face;
        m_normals[b] += face;
        m_normals[c] += face;
    }
    for (glm::vec3& normal : m_normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, keeps a zero normal instead
        // of being divided by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    }
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    for (std::vector<glm::vec4>& channel : m_uvs) channel.clear();
    m_colors.clear();
    // Back to one empty sub-mesh, the minimum SetSubMeshCount keeps too. Name and index format are
    // left alone.
    m_subMeshes.assign(1, {});
    m_bounds = {};
    ++m_revision;
}

} // namespace engine

namespace engine {

// Bakes each part's transform into its vertices and joins the parts into one sub-mesh. Parts
// without a mesh are skipped; colours and UV channels other than 0 are not carried over.
std::shared_ptr<Mesh> Mesh::Combine(std::span<const CombineInstance> parts, std::string name)
{
    auto combined = std::make_shared<Mesh>(std::move(name));
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> uv;
    std::vector<std::uint32_t> triangles;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const Mesh& mesh = *part.mesh;
        // Indices shift by the vertices already gathered: after a part with 8 vertices, index 3 of
        // the next becomes 11.
        const auto offset = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (const glm::vec3& vertex : mesh.Vertices()) vertices.emplace_back(part.transform * glm::vec4(vertex, 1.0f));
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            // Missing normals and UVs are padded with zeros, so later parts stay aligned with
            // their vertices.
            normals.push_back(i < mesh.Normals().size() ? glm::normalize(normalMatrix * mesh.Normals()[i]) : glm::vec3(0.0f));
            uv.push_back(i < mesh.GetUVs(0).size() ? mesh.GetUVs(0)[i] : glm::vec4(0.0f));
        }
        for (const std::uint32_t index : mesh.Triangles()) triangles.push_back(index + offset);
    }
    combined->SetVertices(std::move(vertices));
    combined->SetNormals(std::move(normals));
    combined->SetUVs(0, std::move(uv));
    // Must come before SetTriangles, which refuses indices past 65535 in the 16-bit format.
    if (combined->VertexCount() > 65535) combined->SetIndexFormat(IndexFormat::UInt32);
    combined->SetTriangles(std::move(triangles));
    return combined;
}

// Each face gets four vertices of its own, 24 in all, because corners shared between faces could
// not hold a separate flat normal for each.
std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size)
{
    auto box = std::make_shared<Mesh>("Box");
    const glm::vec3 half = size * 0.5f;
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            // Any axis other than the normal's would do; the cross product then gives the face's
            // second direction.
            const glm::vec3 u = axis == 1 ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            const glm::vec3 v = glm::cross(normal, u);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, std::pair{1.0f, -1.0f}, std::pair{1.0f, 1.0f}, std::pair{-1.0f, 1.0f}}) {
                // For size (2, 4, 6), the first corner of the +x face is (1, -1, -1) times (1, 2,
                // 3), which is (1, -2, -3).
                vertices.push_back((normal + u * a + v * b) * half);
                normals.push_back(normal);
                uv.emplace_back((a + 1.0f) * 0.5f, (b + 1.0f) * 0.5f);
            }
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    box->SetVertices(std::move(vertices));
    box->SetNormals(std::move(normals));
    box->SetUv(std::move(uv));
    box->SetTriangles(std::move(triangles));
    return box;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings)
{
    auto capsule = std::make_shared<Mesh>("Capsule");
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    // Half the straight part, as height includes both caps: radius 0.5 and height 2 give 0.5. A
    // height below the diameter gives 0, hence a sphere.
    const float cylinder = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    std::vector<glm::vec3> vertices, normals;
    // Latitude rows from the top pole to the bottom one; the two middle rows bound the cylinder.
    const int rows = 2 * rings + 2;
    for (int row = 0; row < rows; ++row) {
        const bool top = row <= rings;
        // The equator is used twice, once per cap: with 2 rings, capRow runs 0, 1, 2, 2, 3, 4 and
        // latitude 90, 45, 0, 0, -45, -90 degrees.
        const int capRow = top ? row : row - 1;
        const float latitude = glm::pi<float>() * 0.5f - glm::pi<float>() * static_cast<float>(capRow) / static_cast<float>(2 * rings);
        const float y = std::sin(latitude) * radius + (top ? cylinder : -cylinder);
        const float ring = std::cos(latitude) * radius;
        // The inclusive end repeats the first column at the seam, so a row holds segments + 1
        // vertices, which the stride below relies on.
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
            vertices.push_back(around * ring + glm::vec3(0, y, 0));
            // Built from the latitude, not the position, so the cylinder's offset does not tilt
            // the normals.
            normals.push_back(glm::normalize(around * std::cos(latitude) + glm::vec3(0, std::sin(latitude), 0)));
        }
    }
    std::vector<std::uint32_t> triangles;
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t row = 0; row + 1 < static_cast<std::uint32_t>(rows); ++row) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t a = row * stride + segment, b = a + stride;
            // Two triangles fill the cell between this row and the next; b lies directly below a.
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    capsule->SetVertices(std::move(vertices));
    capsule->SetNormals(std::move(normals));
    capsule->SetTriangles(std::move(triangles));
    return capsule;
}

} // namespace engine
