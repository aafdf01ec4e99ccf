/*
 * Checks the cutting of flat outlines into triangles, given as indices into the outline. A table
 * of cases fixes the exact triangles and their order, one concave shape is checked by winding and
 * area, and the two geometric predicates are tested directly.
 */
#include "tools/geometry/Triangulator.h"

#include <gtest/gtest.h>

#include <vector>

using Orvex::TechArt::Tools::Geometry::Triangulator;

namespace {

struct Case {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only
    // characters that a test name allows.
    const char* name;
    std::vector<glm::vec3> outline;
    std::vector<int> triangles;
};

class TriangulatorGoldenTest : public ::testing::TestWithParam<Case> {};

TEST_P(TriangulatorGoldenTest, CutsTheExpectedEars)
{
    EXPECT_EQ(Triangulator::Execute(GetParam().outline), GetParam().triangles);
}

// In the notch case, cutting 0, 1, 2 leaves vertex 2 on the line from 0 to 3; it is then dropped,
// and 0, 3, 4 remains. The areas 1 and 2 add up to the outline's 3.
INSTANTIATE_TEST_SUITE_P(Outlines, TriangulatorGoldenTest,
    ::testing::Values(Case{"ClockwiseSquare", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3}},
        Case{"CollinearVertexDropped", {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 0, 0}}, {0, 2, 3, 0, 3, 4}},
        Case{"NotchOnAnEdge", {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}, {2, 2, 0}, {2, 0, 0}}, {0, 1, 2, 0, 3, 4}},
        // Cut reversed and mapped back to the outline's own indices.
        Case{"AntiClockwiseSquare", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {3, 2, 1, 3, 1, 0}},
        Case{"TooFewVertices", {{0, 0, 0}, {1, 0, 0}}, {}},
        // Nothing to cut and nothing removed: the recursion ends.
        Case{"AllCollinearBothWays", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(TriangulatorTest, ConcaveOutlineIsFilledWithoutOverlap)
{
    // An L seen clockwise: six vertices give four triangles covering area 3.
    const std::vector<glm::vec3> outline{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}};
    const std::vector<int> tris = Triangulator::Execute(outline);
    ASSERT_EQ(tris.size(), 12u);
    float area = 0.0f;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const glm::vec3 a = outline[tris[i]], b = outline[tris[i + 1]], c = outline[tris[i + 2]];
        // Checked for each triangle because the area below takes the absolute value and would hide
        // a flipped one.
        EXPECT_EQ(Triangulator::Orientation(a, b, c), 1);
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_FLOAT_EQ(area, 3.0f);
}

TEST(TriangulatorTest, OrientationAndContainment)
{
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1);
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {1, 1, 0}, {0, 1, 0}), -1);
    // Only x and y count: these points are in line when seen along z, though their depths differ.
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {1, 1, 5}, {2, 2, -3}), 0);
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0.5f, 1, 0}, {0, 1, 0}};
    // Vertex 3 at (0.5, 1) lies strictly inside. The triangle's own corners and points on an edge
    // do not count, as the next case shows with (0, 1) alone.
    EXPECT_TRUE(Triangulator::ContainsVertex(points, 0, 1, 2));
    const std::vector<glm::vec3> onEdge{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 1, 0}};
    EXPECT_FALSE(Triangulator::ContainsVertex(onEdge, 0, 1, 2));
}

} // namespace
