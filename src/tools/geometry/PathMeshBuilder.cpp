/*
 * Builds a tube by placing copies of a profile along a path and joining neighbouring rings with
 * triangles. The calls go in order: Init, StartPath, AddSector for each further ring, then
 * ClosePath. StartPath supplies the UV calculator that AddSector uses, and AddSector records the
 * placement that ClosePath caps.
 */
#include "tools/geometry/PathMeshBuilder.h"

#include "tools/math/ToolMath.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Geometry {

void PathMeshBuilder::Init(SimpleMesh sector)
{
    m_sector = std::move(sector);
    m_mesh = SimpleMesh();
}

std::vector<glm::vec3> PathMeshBuilder::Place(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation) const
{
    std::vector<glm::vec3> placed = m_sector.Vertices();
    // The profile is scaled in its own xy plane, then rotated, then moved. With size (2, 3), the
    // point (1, 2) becomes (2, 6, 0) before rotation.
    for (glm::vec3& p : placed) p = rotation * glm::vec3(p.x * size.x, p.y * size.y, 0.0f) + position;
    return placed;
}

void PathMeshBuilder::StartPath(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation)
{
    if (!m_uvCalculator) m_uvCalculator = std::make_unique<DefaultUVCalculator>();
    // The cap comes first so that the ring's vertices end up last, where the next AddSector
    // expects them. The two do not share vertices, because the cap has flat normals and the ring
    // the profile's own.
    AddFace(position, size, rotation, false);
    std::vector<glm::vec3> normals = m_sector.Normals();
    for (glm::vec3& normal : normals) normal = rotation * normal;
    std::vector<glm::vec4> uvs = m_sector.GetUV(0);
    for (glm::vec4& uv : uvs) uv.y = 0.0f;
    m_mesh.AddVertices(Place(position, size, rotation));
    m_mesh.AddNormals(normals);
    m_mesh.AddUV(uvs, 0);
}

void PathMeshBuilder::AddSector(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, float t)
{
    const std::vector<glm::vec3> placed = Place(position, size, rotation);
    const std::vector<glm::vec4> sectorUVs = m_sector.GetUV(0);
    std::vector<glm::vec3> normals = m_sector.Normals();
    const int n = static_cast<int>(placed.size());
    std::vector<glm::vec4> uvs;
    uvs.reserve(n);
    for (int i = 0; i < n; ++i) {
        normals.at(i) = Math::Normalized(rotation * normals.at(i));
        uvs.push_back(m_uvCalculator->Calculate(position, size, rotation, glm::vec2(sectorUVs.at(i)), placed, i, t));
    }
    std::vector<int> tris;
    tris.reserve(6 * n);
    for (int w = 0; w < n; ++w) {
        const int v = (w + 1) % n;
        // Indices count from the first vertex of the new ring, so negative ones reach the previous
        // ring. With n = 4 and w = 3, v wraps to 0 and the quad is {-1, 3, -4, -4, 3, 0}, which
        // closes the tube.
        tris.insert(tris.end(), {w - n, w, v - n, v - n, w, v});
    }
    m_mesh.AddTris(tris, false);
    m_mesh.AddVertices(placed);
    m_mesh.AddNormals(normals);
    m_mesh.AddUV(uvs, 0);
    m_lastPosition = position;
    m_lastSize = size;
    m_lastRotation = rotation;
}

void PathMeshBuilder::AddFace(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, bool forward)
{
    const std::vector<glm::vec3> placed = Place(position, size, rotation);
    const std::vector<glm::vec3> normals(placed.size(), rotation * glm::vec3(0.0f, 0.0f, forward ? 1.0f : -1.0f));
    std::vector<int> tris = m_sector.Tris();
    // Reversing the whole list flips every triangle: {0, 1, 2, 0, 2, 3} becomes {3, 2, 0, 2, 1,
    // 0}.
    if (forward) std::reverse(tris.begin(), tris.end());
    m_mesh.AddTris(tris, false);
    m_mesh.AddVertices(placed);
    m_mesh.AddNormals(normals);
    m_mesh.AddUV(m_sector.GetUV(0), 0);
}

} // namespace Orvex::TechArt::Tools::Geometry
