/*
 * Builds an arm from two dynamic capsules jointed in a row to a kinematic chest and checks what
 * moves it. While the animator that maps these bodies as human bones is enabled, they follow their
 * transforms and gravity has no effect on them. Once it is disabled the simulation takes over, and
 * the joints turn the fall into a swing around the chest.
 */
#include "PhysicsFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;

namespace {

using RagDollTest = PhysicsTest;

// A humanoid whose left arm is a chain of two jointed bodies hanging from a kinematic chest.
TEST_F(RagDollTest, AJointChainHangsStillWhileItsAnimatorRunsAndSwingsOnceItStops)
{
    SceneObject* skin = SceneObject::Create("skin");
    auto* animator = skin->AddComponent<Animator>();
    SceneObject* chest = Object("chest", {0, 2, 0}, BodyKind::Kinematic, &skin->GetTransform());
    chest->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.4f));
    SceneObject* upper = Object("upper", {0.5f, 2, 0}, BodyKind::Dynamic, &chest->GetTransform());
    upper->AddComponent<CapsuleCollider>()->SetDirection(0);
    upper->GetComponent<CapsuleCollider>()->SetRadius(0.1f);
    upper->GetComponent<CapsuleCollider>()->SetHeight(0.5f);
    SceneObject* lower = Object("lower", {1.0f, 2, 0}, BodyKind::Dynamic, &upper->GetTransform());
    lower->AddComponent<CapsuleCollider>()->SetDirection(0);
    lower->GetComponent<CapsuleCollider>()->SetRadius(0.1f);
    lower->GetComponent<CapsuleCollider>()->SetHeight(0.5f);
    auto* shoulder = upper->AddComponent<CharacterJoint>();
    shoulder->SetConnectedBody(chest->GetComponent<Rigidbody>());
    // The capsules lie along x, so local x -0.25 is the end nearer the chest. That puts the
    // shoulder at world x 0.5 - 0.25 = 0.25 and the elbow at 1.0 - 0.25 = 0.75, which is also
    // where the upper capsule ends.
    shoulder->SetAnchor({-0.25f, 0, 0});
    auto* elbow = lower->AddComponent<CharacterJoint>();
    elbow->SetConnectedBody(upper->GetComponent<Rigidbody>());
    elbow->SetAnchor({-0.25f, 0, 0});
    animator->SetHumanBones({{HumanBodyBones::Chest, &chest->GetTransform()}, {HumanBodyBones::LeftUpperArm, &upper->GetTransform()},
        {HumanBodyBones::LeftLowerArm, &lower->GetTransform()}});

    Seconds(1.0f);
    EXPECT_TRUE(lower->GetComponent<Rigidbody>()->IsDrivenByTransform());
    EXPECT_FLOAT_EQ(lower->GetTransform().Position().y, 2.0f);

    animator->SetEnabled(false);
    Seconds(1.0f);
    EXPECT_FALSE(lower->GetComponent<Rigidbody>()->IsDrivenByTransform());
    // Hanging straight down, the lower body's centre would be 0.75 under the shoulder, near y
    // 1.25. The limit asks for a clear drop, not a settled pose.
    EXPECT_LT(lower->GetTransform().Position().y, 1.7f);
    // Held at the shoulder: the arm swings down around it instead of falling away.
    EXPECT_LT(glm::distance(upper->GetTransform().Position(), glm::vec3(0.25f, 2, 0)), 0.3f);
    EXPECT_THAT(journal, ::testing::IsEmpty()); // jointed neighbours never collide
}

} // namespace
