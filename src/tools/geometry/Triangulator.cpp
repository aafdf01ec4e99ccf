/*
 * Cuts a polygon into triangles by walking round its outline and removing ears, then repeating on
 * the vertices that are left. Execute first brings the outline into clockwise order, since the ear
 * test accepts only clockwise corners. Each level works in its own indices, which are translated
 * back on return.
 */
#include "tools/geometry/Triangulator.h"

namespace Orvex::TechArt::Tools::Geometry {
namespace {

// Twice the signed area in the xy plane: positive for anti-clockwise outlines.
float SignedArea(std::span<const glm::vec3> vertices)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& a = vertices[i];
        const glm::vec3& b = vertices[(i + 1) % vertices.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

} // namespace

std::vector<int> Triangulator::Execute(std::span<const glm::vec3> vertices)
{
    // An outline with zero area is also passed on as it stands.
    if (SignedArea(vertices) <= 0.0f) return ExecuteRecursively(vertices);
    const int count = static_cast<int>(vertices.size());
    const std::vector<glm::vec3> reversed(vertices.rbegin(), vertices.rend());
    std::vector<int> tris = ExecuteRecursively(reversed);
    // Undoes the reversal: of 4 vertices, reversed index 0 is original index 3.
    for (int& index : tris) index = count - 1 - index;
    return tris;
}

int Triangulator::Orientation(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2)
{
    const glm::vec2 a(p2 - p1);
    const glm::vec2 b(p1 - p0);
    // Positive is a clockwise turn: (0,0), (0,1), (1,1) gives a = (1,0), b = (0,1) and z = 1.
    const float z = a.x * b.y - a.y * b.x;
    return z > 0.0f ? 1 : (z < 0.0f ? -1 : 0);
}

bool Triangulator::ContainsVertex(std::span<const glm::vec3> vertices, int i0, int i1, int i2)
{
    for (int p = 0; p < static_cast<int>(vertices.size()); ++p) {
        if (p == i0 || p == i1 || p == i2) continue;
        // A point on an edge gives 0 and does not count as inside. The test works only for
        // clockwise triangles, which the caller checks first.
        if (Orientation(vertices[i0], vertices[i1], vertices[p]) == 1 && Orientation(vertices[i1], vertices[i2], vertices[p]) == 1
            && Orientation(vertices[i2], vertices[i0], vertices[p]) == 1)
            return true;
    }
    return false;
}

std::vector<int> Triangulator::ExecuteRecursively(std::span<const glm::vec3> vertices)
{
    const int count = static_cast<int>(vertices.size());
    std::vector<int> tris;
    if (count < 3) return tris;
    std::vector<int> kept{0};
    int a = 0;
    int b = 1;
    // b is the corner under test between a and c. A clockwise square yields (0,1,2) and (0,2,3);
    // then c wraps to 0, and the walk ends when c reaches 1.
    for (int c = 2 % count; c != 1; c = (b + 1) % count) {
        const int orientation = Orientation(vertices[a], vertices[b], vertices[c]);
        if (orientation == 1 && !ContainsVertex(vertices, a, b, c)) {
            tris.insert(tris.end(), {a, b, c});
            b = c;
        } else if (orientation == 0) {
            // A corner on a straight line is dropped without a triangle.
            b = c;
        } else {
            // A reflex or blocked corner stays for the next pass and becomes the new start.
            kept.push_back(b);
            a = b;
            b = c;
        }
    }
    // A pass that removed nothing would meet the same outline again.
    if (kept.size() <= 2 || static_cast<int>(kept.size()) == count) return tris;
    std::vector<glm::vec3> inner;
    inner.reserve(kept.size());
    for (const int index : kept) inner.push_back(vertices[index]);
    // The recursion returns positions in `inner`; kept maps them back to this outline.
    for (const int index : ExecuteRecursively(inner)) tris.push_back(kept[index]);
    return tris;
}

} // namespace Orvex::TechArt::Tools::Geometry
