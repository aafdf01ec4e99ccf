/*
 * Turns a profile into a flat cap by triangulating its vertices and spreading u across its width;
 * the UVs are built from the same vertex list, so they match it one to one.
 */
#include "tools/geometry/InitialSectorGenerator.h"

#include "tools/geometry/Triangulator.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Geometry {

SimpleMesh InitialSectorGenerator::GenerateSmooth(const ProfileData& data)
{
    SimpleMesh sector = data.CalculateVertices();
    const std::vector<glm::vec3> vertices = sector.Vertices();
    sector.AddTris(Triangulator::Execute(vertices), true);
    sector.AddUV(GenerateUV(vertices), 0);
    return sector;
}

std::vector<glm::vec4> InitialSectorGenerator::GenerateUV(std::span<const glm::vec3> vertices)
{
    std::vector<glm::vec4> uvs;
    // With no vertices, minmax_element returns the end iterator, which must not be dereferenced
    // below.
    if (vertices.empty()) return uvs;
    const auto [min, max] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
    const float width = max->x - min->x;
    uvs.reserve(vertices.size());
    // With x running from -2 to 2, a vertex at x = 1 gets u = 3 / 4 = 0.75.
    for (const glm::vec3& vertex : vertices) uvs.emplace_back(width != 0.0f ? (vertex.x - min->x) / width : 0.0f, 0, 0, 0);
    return uvs;
}

} // namespace Orvex::TechArt::Tools::Geometry
