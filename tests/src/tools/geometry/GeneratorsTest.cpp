/*
 * Checks mesh generators on small inputs whose vertices, normals, UVs and indices can be worked
 * out by hand. A profile outline becomes a flat sector, and the path builder sweeps that sector
 * into a capped tube; the plane, fire and sphere cases stand alone. Many expectations name exact
 * indices, so they fix the order in which vertices and triangles come out as well as the shape.
 * The plane and fire generators are components, so their tests create an engine before the scene
 * object that carries them.
 */
#include "tools/geometry/EvenSphereDistribution.h"
#include "tools/geometry/GasFireGenerator.h"
#include "tools/geometry/InitialSectorGenerator.h"
#include "tools/geometry/PathMeshBuilder.h"
#include "tools/geometry/PlaneGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include <glm/gtc/constants.hpp>
#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Orvex::TechArt::Tools::Geometry;

using engine::testing::ExpectNear;

namespace {

TEST(ProfileTest, HardCornersAreDoubledWithTheirEdgesNormals)
{
    // Four corners give eight vertices, two at each corner. Indices 0 and 1 share the first
    // corner, with the bottom and left normals; the bottom edge closes the loop from vertex 7 back
    // to vertex 0, which is why the first and last normals match.
    const SimpleMesh outline = ProfileData{}.CalculateVertices();
    ASSERT_EQ(outline.VCount(), 8);
    const std::vector<glm::vec3> normals = outline.Normals();
    const std::vector<glm::vec3> expected{{0, -1, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, -1, 0}};
    for (int i = 0; i < 8; ++i) ExpectNear(normals[i], expected[i]);
}

TEST(ProfileTest, SmoothVerticesAverageTheirEdges)
{
    ProfileData triangle;
    triangle.Vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.Smooth = {true, true, true};
    triangle.Size = {2, 2};
    const SimpleMesh outline = triangle.CalculateVertices();
    ASSERT_EQ(outline.VCount(), 3);
    const std::vector<glm::vec3> vertices = outline.Vertices();
    const std::vector<glm::vec3> normals = outline.Normals();
    for (int i = 0; i < 3; ++i) {
        // Edge normals weighted by edge length sum to a vector perpendicular to the chord between
        // the two neighbours. A plain average of unit normals would fail at vertex 1, where an
        // edge of one length meets one 1.41 times longer.
        const glm::vec3 across = vertices[(i + 1) % 3] - vertices[(i + 2) % 3];
        EXPECT_NEAR(glm::dot(normals[i], across), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(normals[i]), 1.0f, 1e-5f);
    }

    // Each vertex needs its own smooth flag; two flags for three vertices throw instead of falling
    // back to a default.
    triangle.Smooth.pop_back();
    EXPECT_THROW(triangle.CalculateVertices(), std::out_of_range);
}

TEST(ProfileTest, GenerateUVSpansTheWidthAndSurvivesNoWidth)
{
    // u is the distance from the smallest x divided by the width: -0.25 gives 0 and 0.25 gives 1.
    // The height plays no part, so v stays 0 for the path builder to fill.
    const std::vector<glm::vec3> square{{-0.25f, 0, 0}, {-0.25f, 1, 0}, {0.25f, 1, 0}, {0.25f, 0, 0}};
    EXPECT_EQ(InitialSectorGenerator::GenerateUV(square),
        (std::vector<glm::vec4>{{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}));
    // Both points have x = 3, so the width is 0; the result must be plain zeros, as a NaN from
    // dividing by it would fail the comparison.
    const std::vector<glm::vec3> line{{3, 0, 0}, {3, 1, 0}};
    EXPECT_EQ(InitialSectorGenerator::GenerateUV(line), (std::vector<glm::vec4>{{0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_TRUE(InitialSectorGenerator::GenerateUV({}).empty());
}

TEST(PathMeshBuilderTest, OneSectorJoinsTwoRingsBetweenTheCaps)
{
    const SimpleMesh sector = InitialSectorGenerator::GenerateSmooth(ProfileData{});
    const int n = sector.VCount();
    const std::size_t capTriangles = sector.Tris().size() / 3;
    EXPECT_EQ(capTriangles, 2u);

    PathMeshBuilder builder;
    builder.Init(sector);
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    builder.StartPath({0, 0, 0}, {1, 1}, glm::quat(1, 0, 0, 0));
    builder.AddSector({0, 0, 2}, {1, 1}, glm::quat(1, 0, 0, 0), 0.5f);
    const SimpleMesh& mesh = builder.Mesh();
    // The start cap holds vertices 0 to n - 1, the first ring starts at n and the second at 2n.
    // The cap has its own vertices because its normals point along the path.
    EXPECT_EQ(mesh.VCount(), 3 * n);
    // One sector adds n quads, or 2n triangles, so the last quad runs from the final ring vertex
    // back to the first.
    EXPECT_EQ(mesh.Tris().size() / 3, 2 * n + capTriangles);
    // The first side quad joins vertex 0 of both rings.
    const std::vector<int> tris = mesh.Tris();
    EXPECT_EQ(std::vector<int>(tris.begin() + 6, tris.begin() + 12), (std::vector<int>{n, 2 * n, n + 1, n + 1, 2 * n, 2 * n + 1}));
    // The default UVs: u from the profile, v from t (0 on the first ring).
    const std::vector<glm::vec4> uv = mesh.GetUV(0);
    EXPECT_EQ(uv[n].y, 0.0f);
    EXPECT_EQ(uv[2 * n], glm::vec4(sector.GetUV(0)[0].x, 0.5f, 0, 0));

    builder.ClosePath(true);
    const SimpleMesh& closed = builder.Mesh();
    const std::vector<int> all = closed.Tris();
    std::vector<int> startCap(all.begin(), all.begin() + 6);
    std::vector<int> endCap(all.end() - 6, all.end());
    // The end cap's vertices come after the 3n already there. With that offset removed, its
    // indices are the start cap's read backwards, which flips the winding so that it faces the
    // other way.
    for (int& index : endCap) index -= 3 * n;
    EXPECT_EQ(endCap, std::vector<int>(startCap.rbegin(), startCap.rend()));
    ExpectNear(closed.Normals().back(), {0, 0, 1});
    ExpectNear(closed.Normals().front(), {0, 0, -1});
}

class PlaneGeneratorTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the engine must stand before the component
    // that is created in it.
    engine::Engine engine;
    PlaneGenerator* plane = engine::SceneObject::Create("Plane")->AddComponent<PlaneGenerator>();
};

TEST_F(PlaneGeneratorTest, GridVerticesTrianglesAndName)
{
    plane->size = {2, 1};
    const SimpleMesh mesh = plane->BuildMesh();
    EXPECT_EQ(mesh.Name(), "Plane 2.0x1.0");
    EXPECT_EQ(mesh.VCount(), 6);
    // Vertices run along x first, from the +z row to the -z row, three to a row here. The first
    // cell has corners 0, 1, 3 and 4 and is split along the diagonal from 1 to 3.
    EXPECT_EQ(mesh.Tris(), (std::vector<int>{0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4}));
    ExpectNear(mesh.Vertices().front(), {-1, 0, 0.5f});
    ExpectNear(mesh.Vertices().back(), {1, 0, -0.5f});
    EXPECT_EQ(mesh.GetUV(0).back(), glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(mesh.Normals().front(), glm::vec3(0, 1, 0));
}

TEST_F(PlaneGeneratorTest, LastColumnIsClampedToTheSize)
{
    // Columns fall at x = -1.25, -0.25, 0.75 and then 1.25, so the last cell is only 0.5 wide
    // instead of running past the edge.
    plane->size = {2.5f, 1};
    const SimpleMesh mesh = plane->BuildMesh();
    EXPECT_EQ(mesh.VCount(), 4 * 2);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].x, 1.25f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].x, 0.75f);
}

TEST_F(PlaneGeneratorTest, SizesAtOrBelowZeroAreTakenAsOneAndLogged)
{
    engine::LogCapture log;
    plane->size = {0, 0};
    plane->segmentSize = {0, 0};
    // Validation in the editor path corrects the size without logging, unlike the build below.
    plane->OnValidate();
    EXPECT_EQ(plane->size, glm::vec2(1, 1));
    EXPECT_TRUE(log.Entries().empty());

    plane->size = {2, -1};
    plane->segmentSize = {0, 1};
    const SimpleMesh mesh = plane->BuildMesh();
    EXPECT_EQ(mesh.VCount(), 6);
    // The build writes the corrected values back to the component and logs one error for each of
    // the two bad numbers.
    EXPECT_EQ(plane->size, glm::vec2(2, 1));
    EXPECT_EQ(plane->segmentSize, glm::vec2(1, 1));
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "PlaneGenerator"), 2);
}

TEST_F(PlaneGeneratorTest, FlatEdgesKeepTheBorderAndJitterOnlyAdds)
{
    plane->size = {3, 3};
    plane->randomizeVertices = true;
    plane->flatEdge = true;
    plane->value = 0.5f;
    const SimpleMesh flat = plane->BuildMesh();
    const std::vector<glm::vec3> vertices = flat.Vertices();
    ExpectNear(vertices[0], {-1.5f, 0, 1.5f});
    ExpectNear(vertices[15], {1.5f, 0, -1.5f});
    // Four vertices a row put index 5 at x = -1.5 + 1 = -0.5 and z = 1.5 - 1 = 0.5. Jitter is
    // added to the grid coordinates, so it can raise x by up to 0.5 but can only lower z.
    const glm::vec3 inner = vertices[5]; // x = 1, z = 1 before the jitter
    EXPECT_GE(inner.x, -0.5f);
    EXPECT_LE(inner.x, 0.0f);
    EXPECT_LE(inner.z, 0.5f);

    plane->usePerlinNoise = true;
    plane->perlinNoiseScale = 0.37f;
    // Noise jitter must repeat, so two builds with unchanged settings give identical vertices.
    EXPECT_EQ(plane->BuildMesh().Vertices(), plane->BuildMesh().Vertices());
}

TEST(GasFireGeneratorTest, QuadsShareTheOriginAndKeepTheirPlacesInChannelOne)
{
    engine::Engine engine;
    GasFireGenerator* fire = engine::SceneObject::Create("Fire")->AddComponent<GasFireGenerator>();
    fire->radius = 2.0f;
    const SimpleMesh mesh = fire->BuildMesh();
    EXPECT_EQ(mesh.VCount(), 20);
    EXPECT_EQ(mesh.Tris().size(), 30u);
    EXPECT_EQ(mesh.Tris()[6], 4);
    const std::vector<glm::vec4> pivots = mesh.GetUV(1);
    std::set<std::tuple<float, float, float>> distinct;
    for (const glm::vec4& pivot : pivots) {
        // Channel one carries each quad's place on a circle of radius 2 in the XZ plane, while the
        // vertex positions stay around the origin.
        EXPECT_NEAR(glm::length(glm::vec3(pivot)), 2.0f, 1e-5f);
        EXPECT_EQ(pivot.y, 0.0f);
        EXPECT_EQ(pivot.w, 1.0f);
        distinct.insert({pivot.x, pivot.y, pivot.z});
    }
    // The set compares floats exactly, so 20 pivots shrink to five only if the four corners of a
    // quad carry the very same value.
    EXPECT_EQ(distinct.size(), 5u);
    ExpectNear(glm::vec3(pivots.front()), {0, 0, 2});
    EXPECT_EQ(mesh.Vertices()[4], glm::vec3(-0.5f, 1, 0));
    EXPECT_EQ(mesh.Normals()[0], glm::vec3(0));
}

TEST(EvenSphereDistributionTest, SpiralFromPoleToPole)
{
    // The middle of three points lies halfway between the poles, so z is 0 and the whole unit
    // length is in x and y.
    ExpectNear(EvenSphereDistribution::Calculate(3, 1, 1), {-0.7375f, -0.6753f, 0}, 1e-4f);
    ExpectNear(EvenSphereDistribution::Calculate(3, 0, 2), {0, 0, 2});
    ExpectNear(EvenSphereDistribution::Calculate(3, 2, 2), {0, 0, -2}, 1e-4f);
    // A single point has no pole-to-pole span to divide, and gives the origin instead of a point
    // at radius 5.
    EXPECT_EQ(EvenSphereDistribution::Calculate(1, 0, 5), glm::vec3(0));
}

} // namespace
