/*
 * Pins down how a mesh grows: how indices are offset, in which order UV channels may be added, and
 * what survives when one mesh is appended to another. Most cases start from the same four-vertex
 * quad. The remaining tests cover vector helpers and a depth test between two transforms.
 */
#include "tools/geometry/DepthIntersection.h"
#include "tools/geometry/MathExtensions.h"
#include "tools/geometry/SimpleMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Orvex::TechArt::Tools::Geometry;

namespace {

SimpleMesh Quad()
{
    SimpleMesh mesh("quad");
    const int tris[] = {0, 1, 2, 0, 2, 3};
    const glm::vec3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Length 2 on purpose: the append test expects length 1, which shows that appended normals are
    // normalised.
    const glm::vec3 normals[] = {{0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}};
    const glm::vec4 uvs[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    // With false, indices are offset by the vertices already present, so they go in while that
    // count is 0. After AddVertices they would become 4 to 7.
    mesh.AddTris(tris, false);
    mesh.AddVertices(vertices);
    mesh.AddNormals(normals);
    mesh.AddUV(uvs, 0);
    return mesh;
}

TEST(SimpleMeshTest, RelativeTrisCountFromTheVerticesSoFar)
{
    SimpleMesh mesh = Quad();
    const int tri[] = {0, 1, 2};
    mesh.AddTris(tri, false);
    // With true the indices are taken as absolute, so the same triangle stays 0, 1, 2 even though
    // the quad has four vertices.
    mesh.AddTris(tri, true);
    const std::vector<int> tris = mesh.Tris();
    EXPECT_EQ(std::vector<int>(tris.end() - 6, tris.end()), (std::vector<int>{4, 5, 6, 0, 1, 2}));
}

TEST(SimpleMeshTest, UVChannelsAreAddedInOrder)
{
    SimpleMesh mesh;
    const glm::vec4 uv[] = {{1, 2, 3, 4}};
    mesh.AddUV(uv, 0);
    EXPECT_EQ(mesh.GetUV(0), (std::vector<glm::vec4>{{1, 2, 3, 4}}));
    // A new channel must be the next one: with one channel present, 1 is accepted and 2 throws,
    // leaving the count unchanged.
    EXPECT_THROW(mesh.AddUV(uv, 2), std::out_of_range);
    EXPECT_THROW(mesh.GetUV(1), std::out_of_range);
    EXPECT_EQ(mesh.UVChannelCount(), 1);
    mesh.AddUV(uv, 1);
    mesh.SetUV({9, 9, 9, 9}, 1);
    EXPECT_EQ(mesh.GetUV(1), (std::vector<glm::vec4>{{9, 9, 9, 9}}));

    std::vector<glm::vec4>* link = nullptr;
    // The link points at the mesh's own channel, so a push through it shows up in the mesh.
    mesh.LinkUV(0, link);
    link->push_back({5, 5, 5, 5});
    EXPECT_EQ(mesh.GetUV(0).size(), 2u);
}

TEST(SimpleMeshTest, AppendCarriesVerticesAndNormalsAndSharedChannelsOnly)
{
    SimpleMesh target = Quad();
    SimpleMesh source = Quad();
    const glm::vec4 extra[] = {{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}};
    source.AddUV(extra, 1);
    // The scale applies before the translation: source vertex 2 at (1, 1, 0) becomes (2, 2, 0) and
    // then (12, 2, 0), stored as vertex 4 + 2 = 6.
    const glm::mat4 move = glm::scale(glm::translate(glm::mat4(1.0f), {10, 0, 0}), {2, 2, 2});
    target.Append(source, move);
    EXPECT_EQ(target.VCount(), 8);
    EXPECT_EQ(target.Vertices()[6], glm::vec3(12, 2, 0));
    EXPECT_EQ(target.Normals()[6], glm::vec3(0, 0, 1));
    EXPECT_EQ(target.Tris()[6], 4);
    EXPECT_EQ(target.UVChannelCount(), 1);
    EXPECT_EQ(target.GetUV(0).size(), 8u);
}

TEST(SimpleMeshTest, FracKeepsTheSignAndYzwwRepeatsW)
{
    // The fraction is what truncation toward zero leaves, so -1.25 gives -0.25, where a
    // floor-based version would give 0.75.
    EXPECT_EQ(MathExtensions::Frac({1.5f, -1.25f, 2, 0.75f}), glm::vec4(0.5f, -0.25f, 0, 0.75f));
    EXPECT_EQ(MathExtensions::yzww({1, 2, 3, 4}), glm::vec4(2, 3, 4, 4));
}

TEST(SimpleMeshTest, IntersectNeedsDepthOnBothSidesWithinReach)
{
    engine::Engine engine;
    engine::Transform& knife = engine::SceneObject::Create("knife")->GetTransform();
    engine::Transform& model = engine::SceneObject::Create("model")->GetTransform();
    const std::vector<glm::vec3> across{{-1, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}};
    // Vertices at -1 and 1 both lie deeper than 0.9 on opposite sides. The comparison is strict,
    // so a depth of exactly 1.0 fails.
    EXPECT_TRUE(DepthIntersection::Intersect(knife, model, across, 0.9f, 5.0f));
    EXPECT_FALSE(DepthIntersection::Intersect(knife, model, across, 1.0f, 5.0f));
    // The far vertex is out of reach.
    EXPECT_FALSE(DepthIntersection::Intersect(knife, model, across, 0.9f, 0.95f));

    // The vertices now lie at 2, 3.5 and 4, all on one side of the knife, so even a depth of 0
    // finds no intersection.
    model.SetPosition({3, 0, 0});
    for (const float depth : {0.0f, 0.5f, 2.0f}) EXPECT_FALSE(DepthIntersection::Intersect(knife, model, across, depth, 100.0f));
}

} // namespace
