/*
 * Covers how bodies move: gravity, kinematic and dynamic behaviour, velocity limits, explosions,
 * joints, settings read from JSON and tweens. Tests build objects with the fixture's helpers,
 * advance whole physics steps and then read transforms, velocities or the contact journal. Several
 * switch gravity off first so that only the effect under test moves anything.
 */
#include "PhysicsFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidbodyTweens.h"
#include "engine/serialization/JsonReadContext.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;

namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, ABodyTurnedDynamicInPlaceFalls)
{
    BoxCollider* box = Box("box", {0, 5, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, 5.0f);
    box->AttachedRigidbody()->SetIsKinematic(false);
    Seconds(0.5f);
    // Half a second of free fall at 9.81 covers about 1.2, enough to pass below 4.
    EXPECT_LT(box->GetTransform().Position().y, 4.0f);
}

TEST_F(BodiesTest, GravityCanBeSwitchedOffPerBody)
{
    BoxCollider* box = Box("box", {0, 5, 0}, glm::vec3(1.0f), BodyKind::Dynamic);
    box->AttachedRigidbody()->SetUseGravity(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, 5.0f);
}

TEST_F(BodiesTest, AKinematicBodyWithMassIsNotPushed)
{
    // A kinematic body that kept its mass would soak up the ball's fall and sink under it.
    BoxCollider* platform = Box("platform", {0, 0, 0}, {4, 1, 4}, BodyKind::Kinematic);
    platform->AttachedRigidbody()->SetMass(1.0f);
    SphereCollider* ball = Ball("ball", {0, 1.2f, 0}, 0.5f);
    ball->AttachedRigidbody()->SetMass(50.0f);
    ball->AttachedRigidbody()->SetVelocity({0, -10, 0});
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().y, 0.0f);
    // The platform's top is at 0.5 and the ball's radius is 0.5, so a ball at rest on it has its
    // centre at 1.
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.03f);
}

TEST_F(BodiesTest, AngularVelocityIsClampedOnSetAndAfterEachStep)
{
    World().SetGravity(glm::vec3(0.0f));
    Rigidbody* body = Box("spinner", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Dynamic)->AttachedRigidbody();
    body->SetAngularVelocity({0, 0, -200});
    // Setting the velocity clamps it at once, before any step has run.
    EXPECT_FLOAT_EQ(glm::length(body->AngularVelocity()), Rigidbody::DefaultMaxAngularVelocity);
    engine.StepFrames(3);
    EXPECT_NEAR(glm::length(body->AngularVelocity()), 7.0f, 0.05f);

    body->SetMaxAngularVelocity(50.0f);
    // The earlier set was already cut down to the old limit, so the velocity has to be set again
    // to make use of the new one.
    body->SetAngularVelocity({0, 0, -200});
    engine.Step();
    EXPECT_NEAR(glm::length(body->AngularVelocity()), 50.0f, 0.5f);
}

TEST_F(BodiesTest, ExplosionForceFallsOffLinearly)
{
    World().SetGravity(glm::vec3(0.0f));
    Rigidbody* near = Box("near", {1, 0, 0}, glm::vec3(0.2f), BodyKind::Dynamic)->AttachedRigidbody();
    Rigidbody* far = Box("far", {0, 0, 3}, glm::vec3(0.2f), BodyKind::Dynamic)->AttachedRigidbody();
    near->AddExplosionForce(10.0f, glm::vec3(0.0f), 4.0f, 0.0f, ForceMode::Impulse);
    far->AddExplosionForce(10.0f, glm::vec3(0.0f), 2.0f, 0.0f, ForceMode::Impulse);
    engine.Step();
    EXPECT_NEAR(near->Velocity().x, 7.5f, 1e-3f); // 10 × (1 − 1/4), mass 1
    EXPECT_NEAR(near->Velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(far->Velocity(), glm::vec3(0.0f)); // beyond the radius
}

TEST_F(BodiesTest, MovePositionTakesAKinematicBodyThereAtTheNextStep)
{
    Rigidbody* body = Box("mover", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic)->AttachedRigidbody();
    body->MovePosition({2, 0, 0});
    // MovePosition only notes the target; the transform stays put until the next step.
    EXPECT_EQ(body->GetTransform().Position(), glm::vec3(0.0f));
    engine.Step();
    EXPECT_EQ(body->GetTransform().Position(), glm::vec3(2, 0, 0));
}

TEST_F(BodiesTest, AKinematicBodyPushesDynamicOnes)
{
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* pusher = Box("pusher", {-2, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    BoxCollider* crate = Box("crate", {0, 0, 0}, glm::vec3(1.0f), BodyKind::Dynamic);
    for (int frame = 1; frame <= 50; ++frame) {
        // Moves 0.05 a step: the unit boxes touch when the pusher reaches -1 at frame 20, and it
        // ends at -2 + 2.5 = 0.5.
        pusher->AttachedRigidbody()->MovePosition({-2.0f + 0.05f * frame, 0, 0});
        engine.Step();
    }
    EXPECT_FLOAT_EQ(pusher->GetTransform().Position().x, 0.5f);
    // With the pusher at 0.5 its face is at 1, so a crate clear of it is centred near 1.5; the
    // bound leaves room for some overlap.
    EXPECT_GT(crate->GetTransform().Position().x, 0.9f);
}

TEST_F(BodiesTest, AColliderAtZeroScaleSitsOutUntilItGrows)
{
    BoxCollider* shelf = Box("shelf", {0, 0, 0}, {4, 0.2f, 4});
    shelf->GetTransform().SetLocalScale(glm::vec3(0.0f));
    SphereCollider* ball = Ball("ball", {0, 1, 0}, 0.25f);
    Seconds(0.6f);
    // A working shelf has its top at 0.1 and would hold the ball's centre at 0.35.
    EXPECT_LT(ball->GetTransform().Position().y, -0.2f); // fell through
    EXPECT_THAT(journal, ::testing::IsEmpty());

    shelf->GetTransform().SetLocalScale(glm::vec3(1.0f));
    RaycastHit hit;
    // No step runs after the scale is restored, so the ray query itself has to see the collider
    // again.
    EXPECT_TRUE(World().Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.GetCollider(), shelf);
}

TEST_F(BodiesTest, JointsHoldBodiesTogetherAndTheyNeverCollide)
{
    Rigidbody* anchor = Box("anchor", {0, 2, 0}, glm::vec3(0.5f), BodyKind::Kinematic)->AttachedRigidbody();
    BoxCollider* link = Box("link", {0, 1.6f, 0}, glm::vec3(0.5f), BodyKind::Dynamic); // overlaps the anchor
    auto* joint = link->GetSceneObject().AddComponent<CharacterJoint>();
    joint->SetConnectedBody(anchor);
    // Added to the link's height of 1.6, this puts the joint at 2, the anchor's centre, so the
    // link starts where the joint wants it and should stay there.
    joint->SetAnchor({0, 0.4f, 0});
    Seconds(2.0f);
    // The boxes overlap from 1.75 to 1.85 the whole time, so an empty journal means the joint
    // keeps the pair from colliding.
    EXPECT_THAT(journal, ::testing::IsEmpty());
    EXPECT_NEAR(link->GetTransform().Position().y, 1.6f, 0.05f);
}

} // namespace

namespace {

TEST_F(BodiesTest, SettingsFromContentSetGravityStepAndMatrix)
{
    // The settings refer to layers by name, so the name is defined before they are applied.
    Layers::Define(8, "Pieces");
    const auto settings = nlohmann::ordered_json::parse(
        R"({"m_Gravity": [0, -1, 0], "m_FixedTimestep": 0.01, "m_IgnoredLayerPairs": [["Pieces", "Default"], ["Nowhere", "Default"]]})");
    PhysicsSettings applied;
    JsonReadContext context;
    // "Nowhere" is not defined by this test; an unknown layer name does not make the read fail.
    ASSERT_TRUE(context.Read(settings, applied));
    applied.ApplyTo(engine);
    EXPECT_FLOAT_EQ(engine.Time().FixedStep(), 0.01f);
    EXPECT_EQ(World().Gravity(), glm::vec3(0, -1, 0));
    EXPECT_TRUE(World().GetIgnoreLayerCollision(8, 0));
    EXPECT_FALSE(World().GetIgnoreLayerCollision(8, 8));
    // Layer names are set through Layers and not through the engine, so the test clears its own.
    Layers::Define(8, "");
}

} // namespace

namespace {

TEST_F(BodiesTest, ABodyTweenOnTheFixedStepLeadsEachStep)
{
    World().SetGravity(glm::vec3(0.0f));
    Rigidbody* arrow = Box("arrow", {0, 0, 0}, glm::vec3(0.2f), BodyKind::Kinematic)->AttachedRigidbody();
    RigidbodyTweens::Move(*arrow, {3, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdateType(UpdateType::Fixed);
    Seconds(0.5f);
    // Halfway through a linear second the arrow is at 1.5. Each step covers 0.06, so a tween that
    // ran after the physics step would leave the body at 1.44.
    EXPECT_NEAR(arrow->GetTransform().Position().x, 1.5f, 1e-4f);
    Seconds(0.6f);
    // The 1.1 seconds run past the tween's end, and the body stays exactly on the target.
    EXPECT_FLOAT_EQ(arrow->GetTransform().Position().x, 3.0f);
}

} // namespace
