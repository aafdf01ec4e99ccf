/*
 * Checks a hull builder that goes through point triples and keeps those with no point on their
 * outer side. The triangles share no vertices, so each face keeps its own flat normal. Output
 * order follows input order, which is why the tests can compare whole vertex lists.
 */
#include "tools/geometry/Convexer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvex::TechArt::Tools::Geometry;

namespace {

const std::vector<glm::vec3> Tetrahedron{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

std::vector<glm::vec3> CubeCorners()
{
    std::vector<glm::vec3> corners;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) corners.emplace_back(x, y, z);
    return corners;
}

TEST(ConvexerTest, TetrahedronFacesComeInSearchOrderFacingOutward)
{
    const SimpleMesh hull = Convexer::BuildHull(Tetrahedron);
    const std::vector<glm::vec3> vertices = hull.Vertices();
    // Faces start at their lowest point and come in ascending order: (0, 1, 3), (0, 2, 1), (0, 3,
    // 2), (1, 2, 3). The triple (0, 1, 2) is missing because that winding faces inward.
    const std::vector<glm::vec3> expected{Tetrahedron[0], Tetrahedron[1], Tetrahedron[3], Tetrahedron[0], Tetrahedron[2],
        Tetrahedron[1], Tetrahedron[0], Tetrahedron[3], Tetrahedron[2], Tetrahedron[1], Tetrahedron[2], Tetrahedron[3]};
    EXPECT_EQ(vertices, expected);
    EXPECT_EQ(hull.Tris(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The average of the four corners, which lies inside, so an outward normal points away from
    // it.
    const glm::vec3 centre(0.25f);
    const std::vector<glm::vec3> normals = hull.Normals();
    for (int face = 0; face < 4; ++face) {
        const glm::vec3 normal = normals[face * 3];
        EXPECT_EQ(normals[face * 3 + 1], normal);
        EXPECT_GT(glm::dot(normal, vertices[face * 3] - centre), 0.0f) << "face " << face;
    }
}

TEST(ConvexerTest, CubeGivesFourOverlappingTrianglesAFace)
{
    // Any three of a face's four corners form a valid triangle, which gives 4 per face and 24 over
    // six faces, at three indices each.
    EXPECT_EQ(Convexer::BuildHull(CubeCorners()).Tris().size(), 24u * 3u);
}

TEST(ConvexerTest, RepeatedPointsChangeNothing)
{
    std::vector<glm::vec3> repeated = Tetrahedron;
    // The copies come after their originals, so keeping the first of equal points leaves the
    // search order as it was.
    repeated.insert(repeated.begin() + 2, Tetrahedron[1]);
    repeated.push_back(Tetrahedron[3]);
    EXPECT_EQ(Convexer::BuildHull(repeated).Vertices(), Convexer::BuildHull(Tetrahedron).Vertices());
}

TEST(ConvexerTest, ThreePointsGiveTheirTriangleBothWaysAndFewerNothing)
{
    const SimpleMesh triangle = Convexer::BuildHull({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With no fourth point, nothing lies beyond either side, so both windings are kept.
    const std::vector<glm::vec3> expected{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(triangle.Vertices(), expected);
    // Only two of these points are distinct, which is too few for a triangle.
    EXPECT_EQ(Convexer::BuildHull({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}).VCount(), 0);
    EXPECT_EQ(Convexer::BuildHull({}).VCount(), 0);
}

} // namespace
