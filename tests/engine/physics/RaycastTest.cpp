/*
 * Casts rays at small scenes and compares the reported collider, body, distance and point with
 * values worked out from the shapes. The casts run without a step in between, so they also show
 * that a query sees the scene as it stands now. Layer masks and maximum distances narrow what a
 * ray may hit.
 */
#include "PhysicsFixture.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"

using namespace engine;
using namespace engine::testing;

namespace {

using RaycastTest = PhysicsTest;

// It starts at y 10 and points down, so a surface at height y is hit at distance 10 - y.
const Ray Down({0, 10, 0}, {0, -1, 0});

TEST_F(RaycastTest, SeesAColliderMovedSinceTheLastStep)
{
    BoxCollider* box = Box("box", {5, 0, 0}, glm::vec3(1.0f));
    engine.Step();
    // There is no step after this move, so the query itself has to pick up the new pose. The top
    // face is then at y 0.5, which gives the distance 10 - 0.5 = 9.5.
    box->GetTransform().SetPosition({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Down, hit));
    EXPECT_EQ(hit.GetCollider(), box);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST_F(RaycastTest, KeepsToTheDistanceAndTheLayerMaskAndSeesTriggers)
{
    BoxCollider* low = Box("low", {0, 0, 0}, glm::vec3(1.0f));
    BoxCollider* high = Box("high", {0, 3, 0}, glm::vec3(1.0f));
    high->GetSceneObject().SetLayer(4);
    high->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Down, hit));
    EXPECT_EQ(hit.GetCollider(), high);
    ASSERT_TRUE(World().Raycast(Down, hit, 100.0f, ~(1u << 4)));
    EXPECT_EQ(hit.GetCollider(), low);
    // The mask leaves out the high box, and the low one is 9.5 away, just beyond the 9.0 allowed.
    EXPECT_FALSE(World().Raycast(Down, hit, 9.0f, 1u << 0));
}

TEST_F(RaycastTest, TellsApartTheCollidersOfOneBody)
{
    BoxCollider* torso = Box("torso", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    // The head is a child of the torso and its sphere belongs to the torso's body, so a hit names
    // the child's collider but the parent's rigidbody.
    SceneObject* head = Object("head", {0, 1, 0}, BodyKind::Static, &torso->GetTransform());
    auto* skull = head->AddComponent<SphereCollider>();
    head->SetLayer(3);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Down, hit));
    EXPECT_EQ(hit.GetCollider(), skull);
    EXPECT_EQ(hit.GetRigidbody(), torso->AttachedRigidbody());
    ASSERT_TRUE(World().Raycast(Down, hit, 100.0f, 1u << 0));
    EXPECT_EQ(hit.GetCollider(), torso);
}

TEST_F(RaycastTest, ShapesAreExactlyTheirAuthoredSize)
{
    // Bullet's capsule height leaves the caps out, and a hull carries a 0.04 margin outside it.
    auto cube = std::make_shared<Mesh>();
    std::vector<glm::vec3> corners;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    cube->SetVertices(corners);
    Object("hull", {0, 0, 0}, BodyKind::Static)->AddComponent<MeshCollider>()->SetSharedMesh(cube);
    auto* capsule = Object("capsule", {3, 0, 0}, BodyKind::Static)->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    auto* lying = Object("lying", {6, 0, 0}, BodyKind::Static)->AddComponent<CapsuleCollider>();
    lying->SetDirection(0);
    lying->SetHeight(3.0f);
    lying->GetTransform().SetLocalScale({2, 1, 1});

    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Down, hit));
    // With the margin left outside the hull this would be 0.54, well past the tolerance.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    ASSERT_TRUE(World().Raycast(Ray({3, 10, 0}, {0, -1, 0}), hit));
    // Half of the full height 3. If the caps of radius 0.5 were added on top, the hit would be at
    // 2.0.
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    ASSERT_TRUE(World().Raycast(Ray({20, 0, 0}, {-1, 0, 0}), hit));
    EXPECT_NEAR(hit.point.x, 9.0f, 1e-3f); // 6 + 3 × 2 / 2
}

} // namespace
