/*
 * Checks the tools where they meet engine meshes: copying a SimpleMesh to and from an engine mesh,
 * generators that fill the filter on their object, and normals drawn as gizmo lines. The copying
 * tests need no engine, while those that create scene objects construct one first.
 */
#include "tools/geometry/Convexer.h"
#include "tools/geometry/GasFireGenerator.h"
#include "tools/geometry/MeshNormals.h"
#include "tools/geometry/PlaneGenerator.h"
#include "tools/geometry/SimpleMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace Orvex::TechArt::Tools;
using namespace Orvex::TechArt::Tools::Geometry;

namespace {

TEST(SimpleMeshEngineTest, ToMeshWritesEveryListAndFromMeshReadsThemBack)
{
    SimpleMesh mesh("tri");
    const glm::vec3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const int tris[] = {0, 1, 2};
    const engine::Color colors[] = {engine::Color::White(), engine::Color::Black(), engine::Color::Clear()};
    const glm::vec4 uv[] = {{0, 0, 1, 2}, {0, 1, 3, 4}, {1, 0, 5, 6}};
    // Triangles may be added ahead of the vertices they refer to.
    mesh.AddTris(tris, false);
    mesh.AddVertices(vertices);
    mesh.AddNormals(std::vector<glm::vec3>(3, {0, 0, -1}));
    mesh.AddColors(colors);
    mesh.AddUV(uv, 0);
    mesh.AddUV(uv, 1);
    const std::shared_ptr<engine::Mesh> written = mesh.ToMesh();
    EXPECT_EQ(written->Name(), "tri");
    EXPECT_EQ(written->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(written->Colors().size(), 3u);
    EXPECT_EQ(written->GetUVs(1), mesh.GetUV(1));
    EXPECT_EQ(written->GetIndexFormat(), engine::IndexFormat::UInt16);

    SimpleMesh read("copy");
    const glm::vec4 one[] = {{9, 9, 9, 9}};
    // Fills channel 0 with a value that reading must replace. Only that channel comes back, even
    // though the engine mesh also has channel 1 and colours.
    read.AddUV(one, 0);
    read.FromMesh(*written);
    EXPECT_EQ(read.Vertices(), mesh.Vertices());
    EXPECT_EQ(read.Tris(), mesh.Tris());
    EXPECT_EQ(read.GetUV(0), mesh.GetUV(0));
    EXPECT_EQ(read.UVChannelCount(), 1);
    EXPECT_TRUE(read.Colors().empty());

    // Reusing a mesh clears what it held; colours stay unwritten when there are none.
    SimpleMesh bare("bare");
    bare.AddVertices(vertices);
    bare.ToMesh(written);
    EXPECT_TRUE(written->Colors().empty());
    EXPECT_TRUE(written->GetUVs(1).empty());
}

TEST(SimpleMeshEngineTest, MeshesPastSixteenBitIndicesUseThirtyTwo)
{
    SimpleMesh big;
    big.AddVertices(std::vector<glm::vec3>(70000, glm::vec3(0)));
    // Index 69999 cannot be held in 16 bits; cut down to them it would turn into 4463.
    const int tri[] = {0, 1, 69999};
    big.AddTris(tri, true);
    const std::shared_ptr<engine::Mesh> mesh = big.ToMesh();
    EXPECT_EQ(mesh->GetIndexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(mesh->GetTriangles(0).back(), 69999u);
}

TEST(GeneratorsEngineTest, HullPlaneAndFlameBecomeTheirFiltersMeshes)
{
    engine::Engine engine;
    engine::SceneObject* cube = engine::SceneObject::Create("Cube");
    cube->GetTransform().SetPosition({5, 0, 0});
    auto* cubeFilter = cube->AddComponent<engine::MeshFilter>();
    cubeFilter->SetSharedMesh(engine::Mesh::Box({2, 2, 2}));
    const std::shared_ptr<engine::Mesh> hull = Convexer::Execute(std::vector<const engine::MeshFilter*>{cubeFilter});
    // The box has 24 vertices but only 8 distinct corners, so its hull matches that of a plain
    // cube: 24 triangles.
    EXPECT_EQ(hull->GetTriangles(0).size(), 24u * 3u);
    // The filter's object stands at x = 5, so the hull is built from world positions and not from
    // the mesh's local ones.
    EXPECT_FLOAT_EQ(hull->GetBounds().center.x, 5.0f);

    auto* plane = engine::SceneObject::Create("Plane")->AddComponent<PlaneGenerator>();
    plane->size = {2, 1};
    plane->Generate();
    EXPECT_EQ(plane->GetComponent<engine::MeshFilter>()->SharedMesh()->Name(), "Plane 2.0x1.0");
    // The test adds no filter or renderer itself, so the generator has to supply both.
    EXPECT_TRUE(plane->GetComponent<engine::MeshRenderer>());

    auto* fire = engine::SceneObject::Create("Fire")->AddComponent<GasFireGenerator>();
    // Reset is called before UpdateMesh, so the vertex count below belongs to the values Reset
    // leaves.
    fire->Reset();
    fire->UpdateMesh();
    EXPECT_EQ(fire->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 20u);
}

TEST(MeshNormalsTest, DrawsGreenNormalsOnlyWhenSelected)
{
    engine::Engine engine;
    engine::SceneObject* object = engine::SceneObject::Create("Box");
    object->GetTransform().SetPosition({0, 3, 0});
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box({2, 2, 2}));
    auto* normals = object->AddComponent<MeshNormals>();
    normals->size = 0.5f;
    Gizmos::GizmoRecorder gizmos;
    normals->DrawGizmos(gizmos, false);
    // The recorder is reused below, so it must still be empty here for the count of 24, one line
    // per box vertex, to belong to the selected call.
    EXPECT_TRUE(gizmos.Shapes().empty());
    normals->DrawGizmos(gizmos, true);
    ASSERT_EQ(gizmos.Shapes().size(), 24u);
    const auto& line = gizmos.Shapes().front();
    EXPECT_EQ(line.color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(glm::distance(line.a, line.b), 0.5f);
    // Lines start at the vertex in world space; taking off the object's height of 3 gives back the
    // local y.
    EXPECT_FLOAT_EQ(line.a.y - 3.0f, object->GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices()[0].y);
}

} // namespace
