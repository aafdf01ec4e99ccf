/*
 * Times whole engine frames with posed fighters, first with four rigs standing still and then with
 * one whose hand is dragged by a finger. Both start from a stage that extends the shipped fight
 * set-up and makes bots through its container. A bot is ready only after Init and some frames, and
 * a drag needs the camera and the handle manager in place before the finger goes down.
 */
#include "ShippedFightStage.h"
#include "game/cameras/CamerasManager.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/GameInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace PosingBench {

constexpr const char* BotId = "ba728de8624bcb369ff3435852af8ee6";

// The shipped configs in a fight level, skins made through the container.
class Stage : public BenchStages::ShippedFightStage {
public:
    Stage()
    {
        // The container is bound to itself, so objects made through it can ask for it. This has to
        // come before Start.
        container.Bind<engine::DiContainer>().FromInstance(&container);
        Start();
    }

    Game::Enemy* PosedBot(const glm::vec3& position)
    {
        auto* bot = Load(BotId)->Instantiate(container)->GetComponent<Game::Enemy>();
        bot->GetTransform().SetPosition(position);
        bot->Init(nullptr);
        // Set-up ends over later frames, so the engine is stepped until the bot reports ready, and
        // only then is its mesh used.
        engine.StepUntil([&] { return bot->IsInited(); }, 10);
        // Full weight, so the handles decide the pose and the IK pass has real work in each frame.
        bot->GetPersonMesh()->Controller()->SetIKWeight(1.0f);
        return bot;
    }
};

// A frame of four posed rigs: every handle's step and the IK pass of each.
void BM_FrameOfFourPosedRigs(benchmark::State& state)
{
    Stage stage;
    for (int i = 0; i < 4; ++i) stage.PosedBot({3.0f * static_cast<float>(i), 0.0f, 0.0f});
    stage.engine.StepFrames(10);
    for (auto _ : state) stage.engine.Step();
}
BENCHMARK(BM_FrameOfFourPosedRigs);

// A drag frame: the finger moves, the handle is moved at its pick distance and clamped.
void BM_DragFrame(benchmark::State& state)
{
    Stage stage;
    Game::Enemy* bot = stage.PosedBot({0.0f, 0.0f, 0.0f});
    engine::SceneObject* cameraObject = engine::SceneObject::Create("GameCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 1.2f, -4.0f});
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    auto* manager = engine::SceneObject::Create("DummyManager")->AddComponent<Game::DummyManager>();
    // Injected before Init, since a component added by hand did not come through the container.
    stage.container.Inject(*manager);
    manager->Init(bot->GetPersonMesh()->Controller());
    manager->AddFingerEventListeners();
    const Game::HandIKDummy* hand = bot->GetPersonMesh()->Controller()->FindHandDummy(engine::AvatarIKGoal::RightHand);
    // The handle's place on the screen, so the finger lands on it. This works only with the camera
    // already positioned; the conversion to two components drops the depth.
    const glm::vec2 start(camera->WorldToScreenPoint(hand->GetTransform().Position()));
    auto& input = stage.engine.Extension<engine::Input>();
    input.FingerDown(0, start);
    // Press and movement fall in separate frames, so the handle is picked up before the first
    // drag.
    stage.engine.Step();
    float offset = 0.0f;
    for (auto _ : state) {
        // Rises by one pixel a frame to 41 and then falls back to 0, a cycle of 42 frames. The
        // finger moves in each frame yet stays within 41 pixels of its start on both axes.
        offset = offset > 40.0f ? 0.0f : offset + 1.0f;
        input.FingerMove(0, start + glm::vec2(offset, offset));
        stage.engine.Step();
    }
}
BENCHMARK(BM_DragFrame);

} // namespace PosingBench
