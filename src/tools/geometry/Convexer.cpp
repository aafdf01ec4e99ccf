/*
 * Finds a hull by trying ordered triples of distinct points and keeping a triangle when no other
 * point lies in front of its plane. Mesh input is first gathered in world space, and exact repeats
 * are dropped. Each point then takes a turn as first corner, and the kept triangles are written
 * out with vertices of their own.
 */
#include "tools/geometry/Convexer.h"

#include "tools/math/ToolMath.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Geometry {
namespace {

// Points this close in front of a face plane (scaled by the normal's length) count as behind it.
constexpr float ShellTolerance = 0.001f;

} // namespace

std::shared_ptr<engine::Mesh> Convexer::Execute(const std::vector<const engine::MeshFilter*>& filters)
{
    std::vector<glm::vec3> points;
    for (const engine::MeshFilter* filter : filters) {
        if (!filter->SharedMesh()) continue;
        const engine::Transform& transform = filter->GetTransform();
        // World space brings meshes with different transforms into one frame, so the hull's
        // vertices are in world coordinates too.
        for (const glm::vec3& vertex : filter->SharedMesh()->Vertices()) points.push_back(transform.TransformPoint(vertex));
    }
    return Execute(std::move(points));
}

std::shared_ptr<engine::Mesh> Convexer::Execute(std::vector<glm::vec3> vertices) { return BuildHull(std::move(vertices)).ToMesh(); }

SimpleMesh Convexer::BuildHull(std::vector<glm::vec3> vertices)
{
    // Repeats would form edges of no length, and with them faces without a usable normal.
    MergeCloseVertices(vertices);
    std::set<int> done;
    std::vector<Triangle> faces;
    std::set<Triangle> known;
    for (int a = 0; a < static_cast<int>(vertices.size()); ++a) {
        const std::vector<Triangle> candidates = LookForTrianglesOnShell(vertices, a, done);
        if (candidates.empty()) continue;
        // Later searches leave this point out, so a face found as (a, b, c) does not come back as
        // (b, c, a) or (c, a, b). A point that starts no triangle is not marked.
        done.insert(a);
        for (const Triangle& triangle : candidates)
            if (known.insert(triangle).second) faces.push_back(triangle);
    }
    SimpleMesh hull;
    for (const auto& [a, b, c] : faces) {
        const glm::vec3 normal = FaceNormal(vertices, a, b, c);
        // The indices count within this triangle alone and are added before its three vertices;
        // keep that order.
        const int tri[] = {0, 1, 2};
        hull.AddTris(tri, false);
        const glm::vec3 corners[] = {vertices[a], vertices[b], vertices[c]};
        const glm::vec3 normals[] = {normal, normal, normal};
        hull.AddVertices(corners);
        hull.AddNormals(normals);
    }
    return hull;
}

void Convexer::MergeCloseVertices(std::vector<glm::vec3>& vertices)
{
    std::vector<glm::vec3> unique;
    unique.reserve(vertices.size());
    for (const glm::vec3& vertex : vertices)
        if (std::find(unique.begin(), unique.end(), vertex) == unique.end()) unique.push_back(vertex);
    vertices = std::move(unique);
}

std::vector<Convexer::Triangle> Convexer::LookForTrianglesOnShell(
    const std::vector<glm::vec3>& vertices, int a, const std::set<int>& done)
{
    std::vector<Triangle> found;
    const int count = static_cast<int>(vertices.size());
    for (int b = 0; b < count; ++b) {
        if (b == a || done.contains(b)) continue;
        for (int c = 0; c < count; ++c) {
            if (c == a || c == b || done.contains(c)) continue;
            // Both (a, b, c) and (a, c, b) get tested. Their normals point opposite ways, which is
            // how the outward winding is chosen.
            if (TriangleOnShell(vertices, a, b, c)) found.push_back({a, b, c});
        }
    }
    return found;
}

bool Convexer::TriangleOnShell(const std::vector<glm::vec3>& vertices, int a, int b, int c)
{
    const glm::vec3 normal = FaceNormal(vertices, a, b, c);
    for (int p = 0; p < static_cast<int>(vertices.size()); ++p) {
        if (p == a || p == b || p == c) continue;
        // The product is the point's distance from the plane times the normal's length. A point
        // 0.0015 in front passes when the edges meet at 30 degrees (0.00075) but fails when they
        // meet at 90 (0.0015).
        if (glm::dot(normal, vertices[p] - vertices[a]) > ShellTolerance) return false;
    }
    return true;
}

glm::vec3 Convexer::FaceNormal(const std::vector<glm::vec3>& vertices, int a, int b, int c)
{
    // With unit edges the length of the result is the sine of the angle at a, so the tolerance
    // does not depend on the triangle's size.
    return glm::cross(Math::Normalized(vertices[b] - vertices[a]), Math::Normalized(vertices[c] - vertices[a]));
}

} // namespace Orvex::TechArt::Tools::Geometry
