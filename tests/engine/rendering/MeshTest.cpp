/*
 * Checks meshes from several sides: skinning by bones, combining, bounds, reading and writing as
 * JSON, and use as an emission shape for particles. The expected values are small enough to work
 * out by hand, and the geometry is either typed in or made by the box and capsule builders. The
 * fixture supplies just an engine, and each test builds the objects it needs.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshCodec.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "tests/support/GlmExpect.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace engine;
using engine::testing::ExpectNear;

namespace {

class MeshTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(MeshTest, BakingPosesVerticesByTheirBones)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    // Three vertices cover the three cases: bound to bone 0 alone, split evenly between both
    // bones, and bound to bone 1 alone.
    BoneWeight root, tip, shared;
    root.weight = {1, 0, 0, 0};
    tip.boneIndex = {1, 0, 0, 0};
    tip.weight = {1, 0, 0, 0};
    shared.boneIndex = {0, 1, 0, 0};
    shared.weight = {0.5f, 0.5f, 0, 0};
    mesh->SetBoneWeights({root, shared, tip});
    // The second bind pose carries the tip vertex (0, 2, 0) to its bone's origin, which matches
    // the rest position given to `upper` below. If the two disagreed, the mesh would be bent
    // before any bone moved.
    mesh->SetBindPoses({glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), glm::vec3(0, -2, 0))});

    SceneObject* body = SceneObject::Create("body");
    body->GetTransform().SetLocalScale(glm::vec3(2.0f));
    Transform& lower = SceneObject::Create("lower", &body->GetTransform())->GetTransform();
    Transform& upper = SceneObject::Create("upper", &lower)->GetTransform();
    upper.SetLocalPosition({0, 2, 0});
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({&lower, &upper});
    upper.SetLocalPosition({1, 2, 0}); // the tip bone slides one unit right

    Mesh baked;
    skin->BakeMesh(baked);
    ASSERT_EQ(baked.VertexCount(), 3u);
    ExpectNear(baked.Vertices()[0], {0, 0, 0});
    // Bone 0 leaves the vertex at (0, 1, 0). Bone 1 takes it to (0, -1, 0) by its bind pose and
    // then to (1, 1, 0) by its new position. Half of each gives (0.5, 1, 0).
    ExpectNear(baked.Vertices()[1], {0.5f, 1, 0});
    ExpectNear(baked.Vertices()[2], {1, 2, 0});
    // With the flag set the body's scale of 2 stays in the result, so (1, 2, 0) becomes (2, 4, 0);
    // the bake above left it out.
    skin->BakeMesh(baked, true);
    ExpectNear(baked.Vertices()[2], {2, 4, 0});
}

TEST_F(MeshTest, CombiningCarriesEachPartIntoPlace)
{
    auto box = Mesh::Box(glm::vec3(1.0f));
    EXPECT_EQ(box->VertexCount(), 24u);
    ExpectNear(box->GetBounds().size, glm::vec3(1.0f));
    const CombineInstance parts[] = {{box, glm::mat4(1.0f)}, {box, glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0))}};
    auto combined = Mesh::Combine(parts, "Combined_mesh");
    EXPECT_EQ(combined->Name(), "Combined_mesh");
    EXPECT_EQ(combined->VertexCount(), 48u);
    EXPECT_EQ(combined->Triangles().size(), 72u);
    // A box has 24 vertices and 36 indices, so entry 36 is the first index of the second part. It
    // has to be shifted by the 24 vertices before it, or that part would draw the first box again.
    EXPECT_EQ(combined->Triangles()[36], 24u);
    ExpectNear(combined->GetBounds().Min(), {-0.5f, -0.5f, -0.5f});
    // The second box is centred on x = 3 and reaches half a unit further, to 3.5.
    ExpectNear(combined->GetBounds().Max(), {3.5f, 0.5f, 0.5f});

    auto capsule = Mesh::Capsule(0.5f, 3.0f);
    // The height of 3 includes the round caps, and a radius of 0.5 gives a width of 1.
    ExpectNear(capsule->GetBounds().size, {1, 3, 1}, 1e-3f);
}

TEST_F(MeshTest, RenderersReportTheirWorldBox)
{
    SceneObject* object = SceneObject::Create("crate");
    object->GetTransform().SetPosition({0, 5, 0});
    object->GetTransform().SetLocalScale({2, 2, 2});
    object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Box(glm::vec3(1.0f)));
    auto* renderer = object->AddComponent<MeshRenderer>();
    ExpectNear(renderer->WorldBounds().center, {0, 5, 0});
    ExpectNear(renderer->WorldBounds().size, {2, 2, 2});
    object->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    // Without a mesh the box has no size, even though the object is still scaled by 2.
    EXPECT_EQ(renderer->WorldBounds().size, glm::vec3(0.0f));
}

TEST_F(MeshTest, AnAuthoredMeshReadsBackWhole)
{
    auto mesh = std::make_shared<Mesh>("Crate");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    mesh->SetTriangles({0, 1, 2});
    nlohmann::ordered_json written;
    JsonCodec<std::shared_ptr<Mesh>>::Write(mesh, written);

    std::shared_ptr<Mesh> read;
    JsonReadContext context;
    ASSERT_TRUE(context.Read(written, read)) << context.Error();
    // A different pointer shows that a new mesh was built, so the comparisons below are not of an
    // object with itself.
    ASSERT_NE(read, mesh);
    EXPECT_EQ(read->Name(), "Crate");
    EXPECT_EQ(read->Vertices(), mesh->Vertices());
    EXPECT_EQ(read->Triangles(), mesh->Triangles());
    EXPECT_EQ(read->GetBounds(), Bounds::FromMinMax({0, 0, 0}, {1, 2, 0}));
}

TEST_F(MeshTest, AnAuthoredMeshWithBrokenTrianglesIsRejectedByPointer)
{
    // Pairs a text with a piece of the error it must give; the piece names the place in the
    // document and what was found there.
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1]})", "'/triangles': expected three indices a triangle, found 2"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})", "'/triangles': index 3 names no vertex; the mesh has 3"},
        {R"({"vertices": [[0, 0]]})", "'/vertices/0': expected an array of three numbers"},
        {R"([0, 1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> read;
        JsonReadContext context;
        EXPECT_FALSE(context.Read(nlohmann::ordered_json::parse(c.json), read)) << c.json;
        EXPECT_NE(context.Error().find(c.error), std::string::npos) << context.Error();
        EXPECT_EQ(read, nullptr);
    }
}

TEST_F(MeshTest, ParticlesBurstOnTheirMeshAndCountPlays)
{
    auto* effect = SceneObject::Create("explosion")->AddComponent<ParticleSystem>();
    effect->Main().playOnAwake = false;
    effect->Main().duration = 1.0f;
    effect->Main().startLifetimeMin = effect->Main().startLifetimeMax = 0.5f;
    // Only the burst at 0 s falls within the first 0.1 s of simulation, which gives 40 particles
    // and not 50.
    effect->Bursts() = {{0.0f, 40}, {0.2f, 10}};
    auto shape = std::make_shared<Mesh>();
    shape->SetVertices({{5, 0, 0}, {-5, 0, 0}});
    effect->Shape().enabled = true;
    effect->Shape().type = ParticleSystem::ShapeType::Mesh;
    effect->Shape().mesh = shape;

    effect->Simulate(0.1f);
    EXPECT_EQ(effect->ParticleCount(), 40);
    EXPECT_EQ(effect->PlayCount(), 0);
    // Both vertices of the shape lie 5 units from the origin along x, so the check holds whichever
    // one a particle started from.
    for (const Particle& particle : effect->Particles()) EXPECT_FLOAT_EQ(std::abs(particle.position.x), 5.0f);

    std::vector<Particle> recoloured = effect->Particles();
    for (Particle& particle : recoloured) particle.startColor = Color32::From({1, 0, 0, 1});
    effect->SetParticles(recoloured);
    EXPECT_EQ(effect->Particles().front().startColor, (Color32{255, 0, 0, 255}));

    effect->Play();
    EXPECT_EQ(effect->ParticleCount(), 40) << "plays on from the simulation, bursting no more at its start";
    EXPECT_EQ(effect->Particles().front().startColor, (Color32{255, 0, 0, 255}));
    engine.StepFrames(70); // a little over its one second
    EXPECT_EQ(effect->PlayCount(), 1);
    EXPECT_FALSE(effect->IsPlaying());
    // The later burst, at 0.2 s, is gone by 0.7 s, well before the system's one second is over.
    EXPECT_EQ(effect->ParticleCount(), 0); // all lived their half second
}

} // namespace
