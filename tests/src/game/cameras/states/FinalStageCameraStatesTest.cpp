/*
 * Checks the aiming, flight and target cameras of the final stage on an ordinary fight level,
 * where the final stage's own objects are absent. The target groups start empty and gain a member
 * when its source appears, which the states find out over engine steps. The target camera copies
 * the pose of the flight camera until OnCameraLive is called and from then on frames its own
 * group.
 */
#include "../CameraFixture.h"

#include "game/cameras/states/CatapultAimCameraState.h"
#include "game/cameras/states/FinalTargetCameraState.h"
#include "game/cameras/states/FlyToFinalTargetCameraState.h"
#include "game/fighters/posing/IKController.h"

#include "engine/physics/Rigidbody.h"

#include "tests/support/GlmExpect.h"

using namespace camera_testing;
using engine::testing::ExpectNear;

namespace {

TEST_F(CameraTest, TheFinalStageTriggersMakeTheirCamerasLive)
{
    states->Init(level);
    const std::vector<std::pair<std::string, std::string>> shots{
        {"catapult_aim", "CatapultAim"}, {"fly_to_final_target", "FlyToFinalTarget"}, {"final_target", "FinalTarget"}};
    for (const auto& [trigger, state] : shots) {
        states->SetAnimatorTrigger(trigger);
        engine.Step();
        EXPECT_EQ(brain->ActiveVirtualCamera(), CameraOf(state)) << trigger;
    }
}

TEST_F(CameraTest, OnAFightLevelWithoutAFinalStageTheFinalShotsFrameOnlyWhatExists)
{
    states->Init(level);
    // Several frames pass without a skin, and the groups must stay empty rather than fail on it.
    engine.StepFrames(3);
    EXPECT_TRUE(GroupOf("CatapultAim")->Targets().empty());
    EXPECT_TRUE(GroupOf("FlyToFinalTarget")->Targets().empty()) << "waits for the player's skin";

    player->Init(nullptr);
    player->InstantiateMesh(*LoadTemplate(fighter_testing::SkinId));
    engine.Step();
    const engine::TargetGroup& flight = *GroupOf("FlyToFinalTarget");
    ASSERT_EQ(flight.Targets().size(), 1u) << "the flying body, and no target anchor";
    // The target is the root rigidbody of the mesh, not the player's own transform, so the shot
    // follows the body in flight.
    const engine::Rigidbody* root = player->GetPersonMesh()->Controller()->RootRigidbody();
    EXPECT_EQ(flight.FindMember(root->GetTransform()), 0);
    EXPECT_FLOAT_EQ(flight.Targets()[0].weight, 0.8f);

    states->SetAnimatorTrigger("final_target");
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), CameraOf("FinalTarget"));
    EXPECT_TRUE(GroupOf("FinalTarget")->Targets().empty());
}

TEST_F(CameraTest, TheFinalTargetCameraSitsOnThePreviousShotUntilItGoesLive)
{
    states->Init(level);
    // The previous shot held still, so what is copied is what the test set.
    CameraOf("FlyToFinalTarget")->SetFollow(nullptr);
    CameraOf("FlyToFinalTarget")->SetLookAt(nullptr);
    engine::Transform& previous = CameraOf("FlyToFinalTarget")->GetTransform();
    engine::Transform& own = CameraOf("FinalTarget")->GetTransform();
    previous.SetPosition({3, 4, -5});
    previous.SetEulerAngles({10, 20, 0});
    // One step is enough for the target camera to take over both position and rotation.
    engine.Step();
    ExpectNear(own.Position(), previous.Position());
    ExpectNear(own.EulerAngles(), previous.EulerAngles());

    StateOn<Game::FinalTargetCameraState>("FinalTarget")->OnCameraLive();
    EXPECT_TRUE(GroupOf("FinalTarget")->Targets().empty()) << "only the target anchor, which this level lacks";
    EXPECT_EQ(CameraOf("FinalTarget")->Follow(), &GroupOf("FinalTarget")->GetTransform());
    // Moving the previous shot by 27 along x would show at once if the pose were still being
    // copied.
    previous.SetPosition({30, 4, -5});
    engine.Step();
    EXPECT_NE(own.Position(), previous.Position());
}

} // namespace
