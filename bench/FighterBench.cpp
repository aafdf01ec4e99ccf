#include "StrikeStage.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/fighters/skins/ShapeMeshController.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace FighterBench {

constexpr const char* SkinId = "2feeae59fe183546c1a3774877a3c070";

// The shipped configs and fighters in a fight level, the fight under way.
class Stage : public BenchStages::ShippedFightStage {
public:
    Stage() { StartFight(); }
};

// One frame of the strike: three armed bots run at the armed player (see StrikeStage).
void BM_StrikeFramePlayerAgainstThreeBots(benchmark::State& state)
{
    BenchStages::StrikeStage stage;
    int frame = 0;
    for (auto _ : state) {
        stage.engine.Step();
        if (++frame % BenchStages::StrikeStage::FramesPerRun == 0) {
            state.PauseTiming();
            stage.Restart();
            state.ResumeTiming();
        }
    }
    if (stage.player->PersonState() != Game::EPersonState::alive) state.SkipWithError("the player died: the run reached him");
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
