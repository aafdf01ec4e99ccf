#include "ShippedFightStage.h"
#include "features/shop/configs/ShopItems.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/fighters/skins/ShapeMeshController.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/installers/GameInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/rendering/ParticleSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace FighterBench {

constexpr const char* SkinId = "2feeae59fe183546c1a3774877a3c070";
constexpr const char* BotId = "ba728de8624bcb369ff3435852af8ee6";

// The shipped configs and fighters in a fight level, the fight under way.
class Stage : public BenchStages::ShippedFightStage {
public:
    Stage()
    {
        Start();
        level->SetFightState(true);
        engine.Extension<engine::AssetStore>().LoadResource<engine::PhysicsSettings>(engine::PhysicsSettings::ResourceName)->ApplyTo(engine);
        engine.Time().SetFixedStep(Step);
    }
};

// One frame of the strike: three armed bots run at the armed player, their blades meeting
// each other's bodies and blades (the bots' side: nothing breaks, nobody dies).
void BM_StrikeFramePlayerAgainstThreeBots(benchmark::State& state)
{
    Stage stage;
    stage.engine.StepUntil([&] { return stage.container.TryResolve<Game::Player>() != nullptr; }, 10);
    Game::Player* player = stage.container.TryResolve<Game::Player>();
    player->Init(nullptr);
    player->ChangeSkin("PersonSkinShopItemConfig_stick_0");
    engine::Transform& end = engine::SceneObject::Create("RunEnd")->GetTransform();
    end.SetPosition({-1.5f, 0, 0});
    std::vector<Game::Enemy*> bots;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* object = stage.Load(BotId)->Instantiate(stage.container);
        object->GetTransform().SetPosition({2.0f + 1.0f * static_cast<float>(i), 0, 0});
        bots.push_back(object->GetComponent<Game::Enemy>());
        bots.back()->Init(&end);
    }
    stage.engine.StepUntil([&] { return player->IsInited() && bots[0]->IsInited() && bots[2]->IsInited(); }, 10);
    stage.container.Resolve<engine::SignalBus>()->Fire(Game::FightSignals::OnSelected,
        Game::FightSignals::OnSelectedPayload{[] {
            auto item = std::make_shared<Game::WeaponSetItem>();
            item->SetId("WeaponSetShopItemConfig_Sword");
            return item;
        }()});
    int posed = 0;
    for (Game::Enemy* bot : bots) bot->SetPose(0.0f, [&] { ++posed; });
    stage.engine.StepUntil([&] { return posed == 3; }, 200);

    const auto restart = [&] {
        for (int i = 0; i < 3; ++i) {
            bots[static_cast<std::size_t>(i)]->Movement()->StopMoving();
            bots[static_cast<std::size_t>(i)]->GetTransform().SetPosition({2.0f + 1.0f * static_cast<float>(i), 0, 0});
            bots[static_cast<std::size_t>(i)]->StartMove(nullptr, nullptr, {});
        }
    };
    restart();
    int frame = 0;
    for (auto _ : state) {
        stage.engine.Step();
        if (++frame % 90 == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    if (player->PersonState() != Game::EPersonState::alive) state.SkipWithError("the player died: the run reached him");
}
BENCHMARK(BM_StrikeFramePlayerAgainstThreeBots);

// One death explosion of the stick figure: bake and combine its body, copy the effect and
// colour its 300 particles.
void BM_DeathExplosion(benchmark::State& state)
{
    Stage stage;
    const engine::Template* skin = stage.Load(SkinId);
    engine::SceneObject* fighter = engine::SceneObject::Create("Fighter");
    engine::SceneObject* body = skin->Instantiate(stage.container, &fighter->GetTransform());
    Game::ShapeMeshController* shape = body->GetComponent<Game::PersonMesh>()->ShapeMeshController();
    for (auto _ : state) {
        shape->PlayEffect();
        state.PauseTiming();
        if (engine::ParticleSystem* effect = shape->ExplosionEffect()) engine::Destroy(&effect->GetSceneObject());
        stage.engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeathExplosion);

} // namespace FighterBench
