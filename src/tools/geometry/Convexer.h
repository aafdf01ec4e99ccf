#pragma once

#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// The convex hull of a point cloud by brute force (of the order of N^4 point tests): meant for
// the small clouds an author builds in the editor.
class Convexer {
public:
    using Triangle = std::array<int, 3>;

    // The hull of the world-space vertices of every filter's shared mesh.
    static std::shared_ptr<engine::Mesh> Execute(const std::vector<const engine::MeshFilter*>& filters);
    static std::shared_ptr<engine::Mesh> Execute(std::vector<glm::vec3> vertices);

    // One face a triangle with its own three vertices and the face normal; empty below three
    // distinct points.
    static SimpleMesh BuildHull(std::vector<glm::vec3> vertices);

    // Removes exact repeats; the first of each stays.
    static void MergeCloseVertices(std::vector<glm::vec3>& vertices);
    // The triangles (a, b, c) on the hull with start a and b, c not yet finished, b then c ascending.
    static std::vector<Triangle> LookForTrianglesOnShell(const std::vector<glm::vec3>& vertices, int a, const std::set<int>& done);
    static bool TriangleOnShell(const std::vector<glm::vec3>& vertices, int a, int b, int c);

private:
    static glm::vec3 FaceNormal(const std::vector<glm::vec3>& vertices, int a, int b, int c);
};

} // namespace Orvex::TechArt::Tools::Geometry
