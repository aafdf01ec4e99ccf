/*
 * Checks that source meshes under a root are merged into patches, split by grid cell, material and
 * vertex count. AddSource builds sources with awkward transforms, Batch merges them, and
 * ExpectMergedFrom maps a source's data into the patch's space to compare it vertex by vertex.
 * Batching also switches the merged sources off, and Dispose switches them back on and removes the
 * patches. Settings, bounding box and sources must be in place before Batch is called.
 */
#include "tools/geometry/AreaBatcher.h"
#include "tools/geometry/MeshBatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

using namespace Orvex::TechArt::Tools::Geometry;

using engine::testing::ExpectNear;

namespace {

// A box with colours, two UV channels and, when asked, a second sub-mesh of its last face.
std::shared_ptr<engine::Mesh> ColouredBox(bool twoSubMeshes = false)
{
    std::shared_ptr<engine::Mesh> box = engine::Mesh::Box({1, 2, 3});
    const std::size_t n = box->VertexCount();
    std::vector<engine::Color> colors;
    std::vector<glm::vec4> uv1;
    for (std::size_t i = 0; i < n; ++i) {
        // Red and the first UV value differ from vertex to vertex, so a merge that mixed up the
        // vertex order would show.
        colors.push_back({static_cast<float>(i) / n, 0.5f, 0, 1});
        uv1.emplace_back(static_cast<float>(i), 1, 2, 3);
    }
    box->SetColors(colors);
    box->SetUVs(1, uv1);
    if (twoSubMeshes) {
        std::vector<std::uint32_t> all = box->GetTriangles(0);
        // The last six indices are two triangles, one face of the box. They are copied out before
        // the list is shortened, and the sub-mesh count is raised before slot 1 is filled.
        std::vector<std::uint32_t> last(all.end() - 6, all.end());
        all.resize(all.size() - 6);
        box->SetSubMeshCount(2);
        box->SetTriangles(all, 0);
        box->SetTriangles(last, 1);
    }
    return box;
}

// Makes a mesh with a chosen vertex count, laid out in rows of 100. Triangles share no vertices,
// and one or two left over at the end stay unused: 40000 vertices give 13333 triangles and one
// spare. It has no colours or UVs.
std::shared_ptr<engine::Mesh> Strip(int vertices)
{
    auto mesh = std::make_shared<engine::Mesh>("strip");
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> tris;
    for (int i = 0; i < vertices; ++i) points.emplace_back(static_cast<float>(i % 100), static_cast<float>(i / 100), 0);
    for (int i = 0; i + 2 < vertices; i += 3) tris.insert(tris.end(), {std::uint32_t(i), std::uint32_t(i + 1), std::uint32_t(i + 2)});
    // Index values above 65535 do not fit in 16 bits, and the 70000-vertex mesh needs them.
    mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices(points);
    mesh->SetNormals(std::vector<glm::vec3>(points.size(), glm::vec3(0, 0, 1)));
    mesh->SetTriangles(tris, 0);
    return mesh;
}

class AreaBatcherTest : public ::testing::Test {
protected:
    AreaBatcherTest()
    {
        // The root is moved and turned so that a merge that confused world and root space would
        // give wrong positions.
        root->GetTransform().SetPosition({10, 0, 0});
        root->GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        batcher->batchingRoot = &root->GetTransform();
        batcher->boundingBox = {10, 10, 10};
        // The final pair asks for source pivots in UV channel 2, where ExpectMergedFrom reads
        // them.
        batcher->settings = {true, true, true, {true, 2}};
        batcher->OnValidate();
    }

    engine::SceneObject* AddSource(const std::string& name, const glm::vec3& localPosition, std::shared_ptr<engine::Mesh> mesh,
        std::vector<std::shared_ptr<engine::Material>> materials)
    {
        engine::SceneObject* source = engine::SceneObject::Create(name, &root->GetTransform());
        source->GetTransform().SetLocalPosition(localPosition);
        // Rotation together with uneven scale makes points and directions transform differently,
        // so treating normals like positions would be caught.
        source->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
        source->GetTransform().SetLocalScale({2, 1, 1});
        source->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        source->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
        return source;
    }

    // Each merged vertex, normal, UV, colour and pivot is its source's, carried into the merged object.
    static void ExpectMergedFrom(const engine::MeshFilter& merged, const engine::SceneObject& source, std::size_t firstVertex)
    {
        const engine::Mesh& from = *source.GetComponent<engine::MeshFilter>()->SharedMesh();
        const engine::Mesh& into = *merged.SharedMesh();
        const engine::Transform& parent = merged.GetTransform();
        const engine::Transform& place = source.GetTransform();
        for (std::size_t i = 0; i < from.VertexCount(); ++i) {
            // A source's vertices form one unbroken run in the patch, in their own order, starting
            // at firstVertex.
            const std::size_t j = firstVertex + i;
            ExpectNear(into.Vertices()[j], parent.InverseTransformPoint(place.TransformPoint(from.Vertices()[i])));
            ExpectNear(into.Normals()[j], parent.InverseTransformDirection(place.TransformDirection(from.Normals()[i])));
            // UVs and colours are copied without arithmetic, so they are compared exactly, unlike
            // positions and normals, which pass through two transforms.
            EXPECT_EQ(into.GetUVs(0)[j], from.GetUVs(0)[i]);
            EXPECT_EQ(into.GetUVs(1)[j], from.GetUVs(1)[i]);
            EXPECT_EQ(into.Colors()[j], from.Colors()[i]);
            // The pivot is the source's own position in the patch's space, so it is the same for
            // all vertices of that source.
            ExpectNear(glm::vec3(into.GetUVs(2)[j]), parent.InverseTransformPoint(place.Position()));
        }
    }

    // Must stay ahead of the objects below, as members are initialised in this order and the
    // batcher is added to the root.
    engine::Engine engine;
    engine::SceneObject* root = engine::SceneObject::Create("Scenery");
    AreaBatcher* batcher = root->AddComponent<AreaBatcher>();
    std::shared_ptr<engine::Material> mat = std::make_shared<engine::Material>(nullptr, "Mat");
    std::shared_ptr<engine::Material> other = std::make_shared<engine::Material>(nullptr, "Other");
};

TEST_F(AreaBatcherTest, OneMaterialMergesIntoOnePatchEqualToItsSources)
{
    engine::SceneObject* a = AddSource("a", {1, 0, 0}, ColouredBox(), {mat});
    engine::SceneObject* b = AddSource("b", {-2, 1, 0}, ColouredBox(), {mat});
    batcher->Batch();
    ASSERT_TRUE(batcher->Batched());
    ASSERT_EQ(batcher->Patches().size(), 1u);
    const engine::MeshFilter& merged = *batcher->Patches()[0];
    // The name holds the cell index, the material name and a running number that rises when one
    // material needs more than one patch in a cell.
    EXPECT_EQ(merged.GetSceneObject().Name(), "patch-0-Mat-0");
    EXPECT_EQ(merged.SharedMesh()->VertexCount(), 48u);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ExpectMergedFrom(merged, *a, 0);
    // A box has 24 vertices, so the second source starts at 24 and the patch holds 48.
    ExpectMergedFrom(merged, *b, 24);
    const auto& tris = merged.SharedMesh()->GetTriangles(0);
    const auto& source = a->GetComponent<engine::MeshFilter>()->SharedMesh()->GetTriangles(0);
    ASSERT_EQ(tris.size(), source.size() * 2);
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_EQ(tris[i], source[i]);
        // Indices of the second source are shifted by the vertices ahead of it: its index 0
        // becomes 24.
        EXPECT_EQ(tris[source.size() + i], source[i] + 24);
    }
}

TEST_F(AreaBatcherTest, TwoMaterialsTakeTheWholeVertexListAndTheirOwnSubMesh)
{
    engine::SceneObject* a = AddSource("a", {1, 0, 0}, ColouredBox(true), {mat, other});
    batcher->Batch();
    ASSERT_EQ(batcher->Patches().size(), 2u);
    const engine::Mesh& source = *a->GetComponent<engine::MeshFilter>()->SharedMesh();
    for (int slot = 0; slot < 2; ++slot) {
        const engine::MeshFilter& merged = *batcher->Patches()[slot];
        EXPECT_EQ(merged.GetSceneObject().Name(), slot == 0 ? "patch-0-Mat-0" : "patch-0-Other-0");
        // Both patches carry the full vertex list, even the vertices their sub-mesh does not use.
        // That is why the sub-mesh indices can be compared below without any remapping.
        ExpectMergedFrom(merged, *a, 0);
        EXPECT_EQ(merged.SharedMesh()->GetTriangles(0), source.GetTriangles(slot));
    }
}

TEST_F(AreaBatcherTest, SourcesPastTheVertexLimitSplitAndAnOversizedOneGoesAlone)
{
    engine::LogCapture log;
    // Two strips together have 80000 vertices, more than 16-bit indices can address, so they
    // cannot share a patch. The third is past the limit by itself: it gets its own patch with
    // 32-bit indices and one warning naming it.
    AddSource("a", {1, 0, 0}, Strip(40000), {mat});
    AddSource("b", {1, 0, 0}, Strip(40000), {mat});
    AddSource("huge", {1, 0, 0}, Strip(70000), {mat});
    // The strips have only positions and normals, so the fixture's settings for extra channels are
    // cleared.
    batcher->settings = {};
    batcher->Batch();
    ASSERT_EQ(batcher->Patches().size(), 3u);
    const char* names[] = {"patch-0-Mat-0", "patch-0-Mat-1", "patch-0-Mat-2"};
    const std::size_t counts[] = {40000, 40000, 70000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(batcher->Patches()[i]->GetSceneObject().Name(), names[i]);
        EXPECT_EQ(batcher->Patches()[i]->SharedMesh()->VertexCount(), counts[i]);
    }
    EXPECT_EQ(batcher->Patches()[0]->SharedMesh()->GetIndexFormat(), engine::IndexFormat::UInt16);
    EXPECT_EQ(batcher->Patches()[2]->SharedMesh()->GetIndexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(log.Count(engine::Log::Level::Warning, "huge"), 1);
}

TEST_F(AreaBatcherTest, CellsGroupSourcesByPositionAndDisposeRestoresThem)
{
    // With the turn removed, cells line up with the world axes. The root is at x = 10 and the box
    // is 10 wide, so two segments of 5 have their centres at 7.5 and 12.5, and the sources at -2.5
    // and 2.5 fall on those centres.
    root->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    batcher->boundingBox = {10, 2, 2};
    batcher->segmentCounts = {2, 1, 1};
    engine::SceneObject* left = AddSource("left", {-2.5f, 0, 0}, ColouredBox(), {mat});
    engine::SceneObject* right = AddSource("right", {2.5f, 0, 0}, ColouredBox(), {mat});
    // Shares the right cell but has a null material, so it is reported, left out of the patches
    // and stays active.
    engine::SceneObject* bare = AddSource("bare", {2.5f, 0, 0}, ColouredBox(), {nullptr});
    engine::LogCapture log;
    batcher->Batch();
    ASSERT_EQ(batcher->Cells().size(), 2u);
    ExpectNear(batcher->Cells()[0].Bounds().center, {7.5f, 0, 0});
    ExpectNear(batcher->Cells()[1].Bounds().center, {12.5f, 0, 0});
    ASSERT_EQ(batcher->Patches().size(), 2u);
    EXPECT_EQ(batcher->Patches()[0]->GetSceneObject().Name(), "patch-0-Mat-0");
    EXPECT_EQ(batcher->Patches()[1]->GetSceneObject().Name(), "patch-1-Mat-0");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "bare has no material!"));
    EXPECT_TRUE(bare->ActiveSelf());

    Orvex::TechArt::Tools::Gizmos::GizmoRecorder gizmos;
    batcher->DrawGizmos(gizmos, false);
    EXPECT_EQ(gizmos.Shapes().size(), 3u);

    batcher->Dispose();
    EXPECT_FALSE(batcher->Batched());
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    // No engine step comes between Dispose and this check, so the patches must leave the root at
    // once; the root object itself remains.
    EXPECT_EQ(batcher->patchesRoot->ChildCount(), 0);
}

} // namespace
