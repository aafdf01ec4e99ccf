/*
 * Checks the arithmetic behind batching: cutting a box into numbered cells, and packing the UVs of
 * several objects into a shared grid of tiles. Both are called as plain functions on values,
 * without a scene. Results are mostly compared exactly, so a change in the order of the
 * floating-point steps can make these tests fail.
 */
#include "tools/geometry/BatchGrid.h"
#include "tools/geometry/UVBatcher.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvex::TechArt::Tools::Geometry;

namespace {

TEST(BatchGridTest, CellsAreNumberedXFirstAndShareTheirFaces)
{
    const std::vector<BatchCell> cells = BatchGrid::Build({1, 0, 0}, {10, 2, 2}, {2, 1, 1});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].name, "0");
    // The box runs from -4 to 6 along x, giving cells 5 wide centred at -1.5 and 3.5.
    EXPECT_EQ(cells[0].center, glm::vec3(-1.5f, 0, 0));
    EXPECT_EQ(cells[1].center, glm::vec3(3.5f, 0, 0));
    EXPECT_EQ(cells[1].size, glm::vec3(5, 2, 2));
    // The point lies on the face at x = 1, and Contains includes borders, so both cells claim it.
    // A caller that wants one cell per point has to choose.
    EXPECT_TRUE(cells[0].Contains({1, 1, -1}));
    EXPECT_TRUE(cells[1].Contains({1, 1, -1}));
    EXPECT_FALSE(cells[0].Contains({1.01f, 0, 0}));

    const std::vector<BatchCell> grid = BatchGrid::Build({0, 0, 0}, {2, 2, 2}, {2, 2, 2});
    // The index is x + 2y + 4z for this grid, so 1, 2 and 4 are single steps along x, y and z.
    EXPECT_EQ(grid[1].center, glm::vec3(0.5f, -0.5f, -0.5f));
    EXPECT_EQ(grid[2].center, glm::vec3(-0.5f, 0.5f, -0.5f));
    EXPECT_EQ(grid[4].center, glm::vec3(-0.5f, -0.5f, 0.5f));
}

TEST(BatchGridTest, CountsBelowOneAreTakenAsOneAndLogged)
{
    engine::LogCapture log;
    // 0 and -2 both become 1, leaving two cells cut along z. The single message quotes the counts
    // as given.
    const std::vector<BatchCell> cells = BatchGrid::Build({0, 0, 0}, {4, 4, 4}, {0, -2, 2});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].size, glm::vec3(4, 4, 2));
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "segmentCounts (0, -2, 2)"), 1);
}

TEST(UVBatcherTest, FiveObjectsShareAThreeByTwoGrid)
{
    EXPECT_EQ(UVBatcher::CellSize(5), glm::vec2(1.0f / 3.0f, 0.5f));
    // Object 4 is in column 1 of row 1, as rows of three fill first.
    EXPECT_EQ(UVBatcher::Offset(4, 5), glm::vec2(1.0f / 3.0f, 0.5f));
    const std::vector<std::vector<glm::vec4>> uvs(5, {{0, 0, 7, 7}, {1, 1, 7, 7}});
    const std::vector<glm::vec4> packed = UVBatcher::Pack(uvs);
    ASSERT_EQ(packed.size(), 10u);
    // Two vertices per object put object 4 at entries 8 and 9. Its UVs are scaled by the cell and
    // moved by the offset: (1, 1) becomes (2/3, 1). The last two components are dropped to 0.
    EXPECT_EQ(packed[8], glm::vec4(1.0f / 3.0f, 0.5f, 0, 0));
    EXPECT_EQ(packed[9], glm::vec4(2.0f / 3.0f, 1.0f, 0, 0));
    // Whole rows even where single-precision thirds would round up.
    EXPECT_EQ(UVBatcher::CellSize(49), glm::vec2(1.0f / 7.0f, 1.0f / 7.0f));
}

} // namespace
