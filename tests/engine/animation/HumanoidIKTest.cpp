/*
 * Builds a small humanoid from scene objects and checks the pose that inverse kinematics leaves on
 * it. A test stores a function in the goal setter; the animator calls the setter in its IK pass,
 * and the function writes goals, hints and weights to the rig. The test then steps the engine and
 * reads world positions and rotations back from the bones. Goals are asked for afresh in each
 * pass, so they hold for later frames until the function is replaced or cleared.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"

#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using engine::testing::ExpectNear;

namespace {

// Sets the goals a test asks for, in each IK pass.
class GoalSetter : public Behaviour, public IAnimatorIKReceiver {
public:
    // May be empty: the pass is still counted, but no goal is asked for. Whatever it captures by
    // reference or pointer must live until the last step that runs it.
    std::function<void(HumanoidRig&)> goals;
    int passes = 0;

    void OnAnimatorIK(int) override
    {
        ++passes;
        // The result of Humanoid() is dereferenced unchecked, so the animator on this object needs
        // its human bones first; the fixture's constructor sets them before a test can step.
        if (goals) goals(*GetComponent<Animator>()->Humanoid());
    }
};

// A stick figure facing +z: hips at 1 m, legs and arms of two 0.3 m bones.
class HumanoidIKTest : public ::testing::Test {
protected:
    // Parents are made before children because offsets are local. Added up, they put the left
    // shoulder at (-0.2, 1.5, 0) and the hand at (-0.8, 1.5, 0), so the arm starts out straight
    // along -x.
    HumanoidIKTest()
    {
        SceneObject* body = SceneObject::Create("Body");
        animator = body->AddComponent<Animator>();
        setter = body->AddComponent<GoalSetter>();
        Transform* hips = Bone("Hips", body->GetTransform(), {0, 1, 0});
        Transform* chest = Bone("Chest", *hips, {0, 0.3f, 0});
        Bone("Head", *chest, {0, 0.4f, 0});
        shoulder = Bone("LeftUpperArm", *chest, {-0.2f, 0.2f, 0});
        elbow = Bone("LeftLowerArm", *shoulder, {-0.3f, 0, 0});
        hand = Bone("LeftHand", *elbow, {-0.3f, 0, 0});
        Transform* thigh = Bone("LeftUpperLeg", *hips, {-0.1f, 0, 0});
        Transform* knee = Bone("LeftLowerLeg", *thigh, {0, -0.3f, 0});
        Bone("LeftFoot", *knee, {0, -0.3f, 0});
        HumanoidRig::BoneMap map;
        // The object names double as keys, and the lookup is dereferenced unchecked, so Bone()
        // must be given names that HumanBodyBoneNamed knows.
        for (const auto& [name, transform] : bones) map[*HumanBodyBoneNamed(name)] = transform;
        animator->SetHumanBones(map);
    }

    Transform* Bone(const std::string& name, Transform& parent, const glm::vec3& local)
    {
        Transform& bone = SceneObject::Create(name, &parent)->GetTransform();
        bone.SetLocalPosition(local);
        bones.emplace_back(name, &bone);
        return &bone;
    }

    // The lambda copies the goal and the weight but only the pointer to the hint, so the hint
    // itself must outlive the steps that follow.
    void AimHand(const glm::vec3& goal, float weight, const glm::vec3* hint = nullptr)
    {
        setter->goals = [=](HumanoidRig& rig) {
            rig.SetIKPosition(AvatarIKGoal::LeftHand, goal);
            rig.SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
            if (hint) {
                rig.SetIKHintPosition(AvatarIKHint::LeftElbow, *hint);
                rig.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 1.0f);
            }
        };
    }

    // Built before the constructor body runs, so an engine exists when the first scene object is
    // created.
    Engine engine;
    Animator* animator = nullptr;
    GoalSetter* setter = nullptr;
    std::vector<std::pair<std::string, Transform*>> bones;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
};

TEST_F(HumanoidIKTest, AGoalInReachIsMet)
{
    // The offset is about 0.37 m long, well inside the arm's reach of 0.6 m.
    const glm::vec3 goal = shoulder->Position() + glm::vec3(-0.2f, -0.3f, 0.1f);
    AimHand(goal, 1.0f);
    engine.Step();
    ExpectNear(hand->Position(), goal);
    EXPECT_NEAR(glm::distance(shoulder->Position(), elbow->Position()), 0.3f, 1e-4f); // bones keep their length
}

TEST_F(HumanoidIKTest, AGoalOutOfReachStraightensTheLimbTowardsIt)
{
    const glm::vec3 start = shoulder->Position();
    AimHand(start + glm::vec3(0, -2, 0), 1.0f);
    engine.Step();
    // The goal is 2 m straight down and the arm spans 0.6 m, so the elbow ends 0.3 m and the hand
    // 0.6 m along that line.
    ExpectNear(elbow->Position(), start + glm::vec3(0, -0.3f, 0));
    ExpectNear(hand->Position(), start + glm::vec3(0, -0.6f, 0));
}

TEST_F(HumanoidIKTest, TheHintPicksTheBend)
{
    // At 0.4 m the arm must bend: the elbow lies sqrt(0.3² - 0.2²), about 0.22 m, off the line to
    // the goal, which clears the 0.1 m threshold below.
    const glm::vec3 goal = shoulder->Position() + glm::vec3(-0.4f, 0, 0);
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 hint = shoulder->Position() + glm::vec3(-0.2f, 0, side);
        AimHand(goal, 1.0f, &hint);
        engine.Step();
        ExpectNear(hand->Position(), goal);
        EXPECT_GT((elbow->Position().z - shoulder->Position().z) * side, 0.1f) << "hint on side " << side;
    }
}

TEST_F(HumanoidIKTest, HalfAWeightGoesHalfwayEveryFrame)
{
    const glm::vec3 rest = hand->Position();
    const glm::vec3 goal = rest + glm::vec3(0.2f, -0.2f, 0.2f);
    AimHand(goal, 0.5f);
    // Halfway is (-0.7, 1.4, 0.1) in each frame. Blending from the last solved pose instead of the
    // animation's would creep on to three quarters in the second frame.
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        ExpectNear(hand->Position(), (rest + goal) * 0.5f);
    }
    setter->goals = nullptr; // no goal asked for: the animation's pose again
    engine.Step();
    ExpectNear(hand->Position(), rest);
}

TEST_F(HumanoidIKTest, TheLookAtClampLimitsHowFarTheHeadTurns)
{
    Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
    const glm::vec3 behind = head->Position() + glm::vec3(0, 0, -5);
    // The expected turn is 180 degrees times (1 - clamp): 0.5 stops the head at 90, 0 lets it face
    // fully backwards, 1 keeps it still.
    for (const auto& [clamp, turned] : {std::pair{0.5f, 90.0f}, std::pair{0.0f, 180.0f}, std::pair{1.0f, 0.0f}}) {
        setter->goals = [&, clamp = clamp](HumanoidRig& rig) {
            rig.SetLookAtPosition(behind);
            rig.SetLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, clamp);
        };
        engine.Step();
        EXPECT_NEAR(VectorMath::Angle(head->Forward(), {0, 0, 1}), turned, 0.1f) << "clamp " << clamp;
    }
}

TEST_F(HumanoidIKTest, TheBodyGoesWhereItIsPut)
{
    setter->goals = [](HumanoidRig& rig) {
        rig.SetBodyPosition(rig.BodyPosition() + glm::vec3(0, -0.2f, 0));
        rig.SetBodyRotation(Transform::Euler({0, 90, 0}));
    };
    engine.Step();
    Transform* hips = animator->GetBoneTransform(HumanBodyBones::Hips);
    ExpectNear(hips->Position(), {0, 0.8f, 0});
    EXPECT_TRUE(VectorMath::Approximately(hips->Rotation(), Transform::Euler({0, 90, 0})));
}

TEST_F(HumanoidIKTest, AManualUpdateRunsThePassAtOnce)
{
    // No engine step is needed for this pass, even with no time elapsed. Once the animator is
    // disabled, neither a manual update nor a step adds to the count.
    animator->Update(0.0f);
    EXPECT_EQ(setter->passes, 1);
    animator->SetEnabled(false);
    animator->Update(0.1f);
    engine.Step();
    EXPECT_EQ(setter->passes, 1);
}

TEST_F(HumanoidIKTest, RotationConstraintsFollowTheSolvedPose)
{
    SceneObject* strap = SceneObject::Create("strap");
    auto* constraint = strap->AddComponent<RotationConstraint>();
    constraint->AddSource(*hand);
    constraint->SetWeight(0.5f);
    setter->goals = [](HumanoidRig& rig) { rig.SetIKRotation(AvatarIKGoal::LeftHand, Transform::Euler({0, 0, 90}));
        rig.SetIKRotationWeight(AvatarIKGoal::LeftHand, 1.0f); };
    engine.Step();
    EXPECT_TRUE(VectorMath::Approximately(hand->Rotation(), Transform::Euler({0, 0, 90})));
    // Half of the hand's 90 degrees. A constraint evaluated before the IK pass would still see the
    // unrotated hand and leave the strap at 0.
    EXPECT_TRUE(VectorMath::Approximately(strap->GetTransform().Rotation(), Transform::Euler({0, 0, 45})));
}

} // namespace
