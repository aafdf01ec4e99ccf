/*
 * Keeps a profile's points and their smooth flags in step and turns them into an outline with
 * normals. Hard points appear twice, so that each copy can carry the normal of one adjoining edge.
 */
#include "tools/geometry/ProfileData.h"

#include "tools/math/ToolMath.h"

namespace Orvex::TechArt::Tools::Geometry {

// Both lists change at the same index, or later flags would belong to the wrong points. An index
// equal to Length() appends, and the new point is hard.
void ProfileData::Insert(int index, const glm::vec3& value)
{
    Vertices.insert(Vertices.begin() + index, value);
    Smooth.insert(Smooth.begin() + index, false);
}

void ProfileData::RemoveAt(int index)
{
    Vertices.erase(Vertices.begin() + index);
    Smooth.erase(Smooth.begin() + index);
}

SimpleMesh ProfileData::CalculateVertices() const
{
    std::vector<glm::vec3> outline;
    outline.reserve(Vertices.size() * 2);
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        const glm::vec3 point(Vertices[i].x * Size.x, Vertices[i].y * Size.y, 0.0f);
        outline.push_back(point);
        if (!Smooth.at(i)) outline.push_back(point);
    }
    const std::size_t n = outline.size();
    std::vector<glm::vec3> normals;
    normals.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The outline is closed, so the first point's previous is the last.
        const glm::vec3& previous = outline[(i + n - 1) % n];
        const glm::vec3& next = outline[(i + 1) % n];
        glm::vec3 edge = outline[i] - previous;
        // The first copy of a hard point has a zero-length step to its twin and keeps the incoming
        // edge; the second gets only the outgoing one. A smooth point sums both.
        if (glm::length(next - outline[i]) != 0.0f) edge += next - outline[i];
        // This turns the edge a quarter to the left: (0, 1, 0) gives (-1, 0, 0), which is outward
        // for a clockwise outline.
        normals.push_back(Math::Normalized(glm::cross(glm::vec3(0, 0, 1), edge)));
    }
    SimpleMesh mesh;
    mesh.AddVertices(outline);
    mesh.AddNormals(normals);
    return mesh;
}

} // namespace Orvex::TechArt::Tools::Geometry
