/*
 * Drives the fight cameras through animator triggers, kill signals, the level's game state and the
 * index of the posed enemy, and checks the live camera, the target groups and the lens. The camera
 * state tests initialise the states against the level and then change an input; some results are
 * there at once, while blends and the choice of the live camera need engine steps. The last test
 * covers how the UI camera is stacked on the game camera.
 */
#include "CameraFixture.h"

#include "game/cameras/AddUICameraToStack.h"
#include "game/cameras/BaseCameraState.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderSettings.h"

using namespace camera_testing;

namespace {

// Gives -1 for a person outside the group, so that a missing member cannot pass for one shrunk to
// radius 0.
float RadiusOf(const engine::TargetGroup& group, const Game::PersonBase& person)
{
    const int index = group.FindMember(person.GetTransform());
    return index >= 0 ? group.Targets()[static_cast<std::size_t>(index)].radius : -1.0f;
}

} // namespace

TEST_F(CameraTest, EachTriggerMakesItsCameraLiveAndTheMenuIsLiveWithoutOne)
{
    states->Init(level);
    engine::RenderSettings::Current().SetShadowDistance(150.0f);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), CameraOf("Menu"));
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().ShadowDistance(), Game::BaseCameraState::DefaultShadowDistance);

    const std::vector<std::pair<std::string, std::string>> shots{{"enemy_pose", "EnemyPose"}, {"user_pose", "UserPose"},
        {"run_animation", "RunAnimation"}, {"run_pose", "RunPose"}, {"result", "Result"}, {"final_lose", "FinalLose"}};
    for (const auto& [trigger, state] : shots) {
        // Spoiled again before each trigger, so the 35 below must come from the camera that just
        // went live and not from the one before it.
        engine::RenderSettings::Current().SetShadowDistance(150.0f);
        states->SetAnimatorTrigger(trigger);
        engine.Step();
        EXPECT_EQ(brain->ActiveVirtualCamera(), CameraOf(state)) << trigger;
        EXPECT_FLOAT_EQ(engine::RenderSettings::Current().ShadowDistance(), 35.0f) << trigger;
    }
}

TEST_F(CameraTest, TheMenuShotFramesThePlayerAndTheFollowPointsUntilTheyDie)
{
    states->Init(level);
    const engine::TargetGroup& group = *GroupOf("Menu");
    ASSERT_EQ(group.Targets().size(), 4u);
    EXPECT_FLOAT_EQ(group.Targets()[0].weight, 0.8f);
    EXPECT_FLOAT_EQ(RadiusOf(group, *enemies[2]), 5.0f);
    Kill(enemies[1]);
    EXPECT_EQ(group.FindMember(enemies[1]->GetTransform()), -1);
}

TEST_F(CameraTest, TheRunShotShrinksEachDeadEnemyAwayAndBringsTheNextIn)
{
    states->Init(level);
    const engine::TargetGroup& group = *GroupOf("RunPose");
    // The run shot starts with two targets, the player and the first enemy; the others wait their
    // turn.
    ASSERT_EQ(group.Targets().size(), 2u);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Kill(enemies[i]);
        // The shrink takes a quarter of a second, so an eighth lands in the middle, with the
        // radius strictly between 5 and 0.
        StepSeconds(0.125f);
        const float halfway = RadiusOf(group, *enemies[i]);
        EXPECT_GT(halfway, 0.0f);
        EXPECT_LT(halfway, 5.0f);
        StepSeconds(0.125f + Step);
        EXPECT_EQ(group.FindMember(enemies[i]->GetTransform()), -1) << i;
        if (i + 1 < enemies.size()) {
            EXPECT_FLOAT_EQ(RadiusOf(group, *enemies[i + 1]), 5.0f);
        }
    }
    ASSERT_EQ(group.Targets().size(), 1u);
    EXPECT_EQ(group.Targets()[0].target.Get(), &player->GetTransform());
}

TEST_F(CameraTest, AnEnemyKilledBeforeItJoinedTheRunShotGetsNoShrink)
{
    states->Init(level);
    const engine::TargetGroup& group = *GroupOf("RunPose");
    Kill(enemies[1]);
    StepSeconds(0.5f);
    // The next follow point still comes in, and the first enemy keeps its place.
    EXPECT_FLOAT_EQ(RadiusOf(group, *enemies[1]), 5.0f);
    EXPECT_FLOAT_EQ(RadiusOf(group, *enemies[0]), 5.0f);
}

TEST_F(CameraTest, ALossWithoutPlatformWhileThePlayerIsDeadZoomsTheWeaponCollisionCamera)
{
    states->Init(level);
    engine::VirtualCamera& zoom = *CameraOf("WeaponCollision");
    zoom.SetFieldOfView(40.0f);
    // The change reaches the camera inside this call: follow and look-at are checked before any
    // step.
    level->SetGameState(Game::AbstractCustomLevelInfo::GameState::loss);
    EXPECT_EQ(zoom.Follow(), &player->GetTransform());
    EXPECT_EQ(zoom.LookAt(), &player->GetTransform());
    // The zoom runs from 40 to 90 degrees over half a second; the test looks halfway and then just
    // past the end.
    StepSeconds(0.25f);
    EXPECT_GT(zoom.FieldOfView(), 40.0f);
    EXPECT_LT(zoom.FieldOfView(), 90.0f);
    StepSeconds(0.25f + Step);
    EXPECT_FLOAT_EQ(zoom.FieldOfView(), 90.0f);
    EXPECT_EQ(GroupOf("RunPose")->FindMember(player->GetTransform()), -1);
}

TEST_F(CameraTest, ALossOnAPlatformOnlyDropsThePlayerFromTheRunShot)
{
    // The platform is in place before the loss, since it decides that the zoom camera is left
    // alone.
    level->SetPlayerPlatform(&engine::SceneObject::Create("Platform")->GetTransform());
    states->Init(level);
    level->SetGameState(Game::AbstractCustomLevelInfo::GameState::loss);
    EXPECT_EQ(CameraOf("WeaponCollision")->Follow(), nullptr);
    EXPECT_EQ(GroupOf("RunPose")->FindMember(player->GetTransform()), -1);
}

TEST_F(CameraTest, TheResultShotWeighsEachOfThreeEnemiesAThird)
{
    states->Init(level);
    const engine::TargetGroup& group = *GroupOf("Result");
    ASSERT_EQ(group.Targets().size(), 4u);
    EXPECT_FLOAT_EQ(group.Targets()[0].weight, 1.0f);
    // The enemies share a total weight of 1, so three of them get 1/3 each and together weigh as
    // much as the player.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(group.Targets()[i].weight, 1.0f / 3.0f);
    EXPECT_EQ(CameraOf("Result")->Follow(), &group.GetTransform());
}

TEST_F(CameraTest, TheEnemyPreviewFollowsTheEnemyBeingPosed)
{
    states->Init(level);
    EXPECT_EQ(CameraOf("EnemyPose")->Follow(), &enemies[0]->GetTransform());
    level->SetSelectViewEnemyIndex(2);
    EXPECT_EQ(CameraOf("EnemyPose")->LookAt(), &enemies[2]->GetTransform());
    // Switched off, it stops following the preview.
    states->FindState("EnemyPose")->GetSceneObject().SetActive(false);
    level->SetSelectViewEnemyIndex(1);
    // Index 1 was picked while the state was off, so the camera still has enemy 2.
    EXPECT_EQ(CameraOf("EnemyPose")->Follow(), &enemies[2]->GetTransform());
}

TEST_F(CameraTest, AWinThatFindsThePlayersSkinGoneLeavesTheFinalLoseCameraAsItWas)
{
    states->Init(level);
    engine::VirtualCamera& camera = *CameraOf("FinalLose");
    // A marker target shows whether the win touches the camera; the player has no skin at this
    // point, so there is none to follow.
    engine::Transform& before = engine::SceneObject::Create("Before")->GetTransform();
    camera.SetFollow(&before);
    level->SetGameState(Game::AbstractCustomLevelInfo::GameState::win);
    EXPECT_EQ(camera.Follow(), &before);
    EXPECT_FALSE(log.Contains(engine::Log::Level::Error, ""));
}

TEST_F(CameraTest, TheUiCameraIsStackedAsAnOverlayAndItsAbsenceIsLogged)
{
    engine.Step();
    engine::Camera* gameCamera = gameCameras->GetComponent<Game::CamerasManager>()->GameCamera();
    engine::Camera* uiCamera = engine::Camera::FindByTag("UiCamera");
    ASSERT_EQ(gameCamera->CameraStack().size(), 1u);
    EXPECT_EQ(gameCamera->CameraStack()[0].Get(), uiCamera);
    EXPECT_EQ(uiCamera->RenderType(), engine::CameraRenderType::Overlay);

    // A disabled camera is not found by its tag, so the new component ends up with none and logs
    // it.
    uiCamera->SetEnabled(false);
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<Game::AddUICameraToStack>();
    engine.Step();
    EXPECT_EQ(lonely->UiCamera(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no camera tagged \"UiCamera\""));
}
