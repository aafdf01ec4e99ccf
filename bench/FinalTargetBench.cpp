#include "ShippedFightStage.h"
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

namespace FinalTargetBench {

// The first shipped target, whole and popped in, its destruction effect loaded.
Game::FinalTargetController* StandingTarget(BenchStages::ShippedFightStage& stage, const engine::Template& prefab)
{
    auto* target = prefab.Instantiate(stage.container)->GetComponent<Game::FinalTargetController>();
    target->Init();
    stage.gameData.Data().CurrentFinalTargetRemainingParts = static_cast<int>(target->FinalTargetParts().size());
    target->ShowTarget();
    stage.engine.StepFrames(60);
    return target;
}

// The frame of a hit that breaks the three top parts of a standing target: looks swapped,
// effects copied and played, pieces pushed apart and the physics step that follows.
void BM_HitBreaksAndExplodesThreeParts(benchmark::State& state)
{
    BenchStages::ShippedFightStage stage;
    stage.StartFight();
    auto* config = stage.container.Resolve<Game::FinalTargetsConfig>();
    const engine::Template* prefab = stage.Load(config->TargetsAssetReferences().front().Id().c_str());
    for (auto _ : state) {
        state.PauseTiming();
        Game::FinalTargetController* target = StandingTarget(stage, *prefab);
        const auto parts = target->ActiveFinalTargetParts();
        state.ResumeTiming();
        for (std::size_t i = parts.size(); i-- > parts.size() - 3;) {
            parts[i]->DestroyPart();
            parts[i]->PlayExplosion();
        }
        stage.engine.Step();
        state.PauseTiming();
        engine::Destroy(&target->GetSceneObject());
        stage.engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HitBreaksAndExplodesThreeParts);

} // namespace FinalTargetBench
