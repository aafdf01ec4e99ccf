/*
 * Measures two camera workloads frame by frame at a fixed step of a sixtieth of a second. The
 * first builds its scene by hand and times single frames of a group shot whose members keep
 * moving. The second loads the shipped camera template, switches on its silhouette followers and
 * times a burst of frames per iteration, with fresh targets each time. Both do their loading and
 * first activation before the timed loop.
 */
#include "GameTypes.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/rendering/Camera.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr int RunShotMembers = 4;
// Asset id under which the store finds the template holding the game cameras.
constexpr const char* GameCamerasId = "26f3db3c4ac267ede3fa392b0b2c938d";

// One frame of the run shot: the player and three enemies on the move in a target group that a
// virtual camera follows and looks at, and the brain handing the shot to the game camera.
void BM_RunShotFrame(benchmark::State& state)
{
    engine::Engine engine;
    engine.Time().SetFrameStep(Step);
    engine::SceneObject* gameCamera = engine::SceneObject::Create("GameCamera");
    gameCamera->AddComponent<engine::Camera>();
    gameCamera->AddComponent<engine::CameraBrain>();
    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::TargetGroup>();
    std::vector<engine::Transform*> fighters;
    for (int i = 0; i < RunShotMembers; ++i) {
        engine::Transform& fighter = engine::SceneObject::Create("Fighter")->GetTransform();
        // Places the four fighters in a row at x = -4, -2, 0 and 2.
        fighter.SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f});
        // The first fighter stands for the player and gets 0.8 and 1; the three enemies get 0.2
        // and 5.
        group->AddMember(fighter, i == 0 ? 0.8f : 0.2f, i == 0 ? 1.0f : 5.0f);
        fighters.push_back(&fighter);
    }
    auto* shot = engine::SceneObject::Create("RunPose")->AddComponent<engine::VirtualCamera>();
    shot->SetFollow(&group->GetTransform());
    shot->SetLookAt(&group->GetTransform());
    // A first untimed frame lets the new components start before measuring.
    engine.Step();

    float direction = 1.0f;
    for (auto _ : state) {
        for (engine::Transform* fighter : fighters) fighter->SetPosition(fighter->Position() + glm::vec3(direction * 0.01f, 0.0f, 0.0f));
        // Flipping the sign each frame moves the fighters 0.01 to one side and then back. The
        // group is never at rest, yet it doesn't drift away however many iterations run.
        direction = -direction;
        engine.Step();
    }
    benchmark::DoNotOptimize(gameCamera->GetTransform().Position());
}
BENCHMARK(BM_RunShotFrame);

// The tenth of a second after a picture is shown: four silhouette followers of the shipped game
// cameras frame their targets over their shared vertical extent.
void BM_SilhouetteFraming(benchmark::State& state)
{
    // Comes before the load, so that the game's component types are registered when the template
    // that uses them is read.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine.Time().SetFrameStep(Step);
    engine::DiContainer container;
    auto handle = engine.Extension<engine::AssetStore>().Load<engine::Template>(GameCamerasId);
    // The load may finish over several frames, so the engine is stepped until the handle is done,
    // for at most 10 frames. The result is used straight after.
    engine.StepUntil([&] { return handle.IsDone(); }, 10);
    engine::SceneObject* cameras = handle.Result()->Instantiate(container);
    Game::SilhouetteCamerasManager& manager = *cameras->GetComponent<Game::CamerasManager>()->SilhouetteCamerasManager();
    const std::vector<engine::Ref<Game::CameraSilhouetteFollower>> followers = manager.AllCameraSilhouetteFollower();
    for (const engine::Ref<Game::CameraSilhouetteFollower>& follower : followers) {
        // The follower's object, its silhouette camera and the camera's enabled state are all set
        // up here, once, as the timed loop changes only targets and the calculating flag.
        follower->GetSceneObject().SetActive(true);
        manager.SetSilhouetteCamera(follower->Camera(), 256, 384);
        follower->Camera()->SetEnabled(true);
    }
    // 0.1 / (1 / 60) is about 6; adding a half before the cast gives 6 even if the float division
    // lands just below it.
    const int frames = static_cast<int>(0.1f / Step + 0.5f);

    for (auto _ : state) {
        float offset = 0.0f;
        for (const engine::Ref<Game::CameraSilhouetteFollower>& follower : followers) {
            // Each follower gets one box, set 3 further along x and 0.3 higher than the last: x =
            // 0, 3, 6, 9 and y = 1, 1.3, 1.6, 1.9. The differing heights give the shared vertical
            // extent something to combine.
            follower->SetupTargets(std::vector<engine::Bounds>{{{offset, 1.0f + offset * 0.1f, 0.0f}, {1.0f, 2.0f, 1.0f}}});
            offset += 3.0f;
        }
        // The flag is up only while the frames run, and lowering it afterwards lets the next
        // iteration switch it on anew.
        manager.SetIsBoundsCalculating(true);
        engine.StepFrames(frames);
        manager.SetIsBoundsCalculating(false);
    }
    benchmark::DoNotOptimize(manager.CommonBoundsY());
}
BENCHMARK(BM_SilhouetteFraming);

} // namespace
