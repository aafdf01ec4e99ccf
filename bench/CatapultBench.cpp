#include "ShippedFightStage.h"
#include "game/fighters/Player.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/final/catapult/CatapultController.h"

#include <benchmark/benchmark.h>

namespace CatapultBench {

constexpr const char* SkinId = "2feeae59fe183546c1a3774877a3c070";
constexpr const char* CatapultId = "2aadfecc1e86502badae1127872f8450";

// The shipped catapult with the shipped player seated in the stick figure, thrown at the miss
// point in a flight of one second.
class FlightStage : public BenchStages::ShippedFightStage {
public:
    FlightStage()
    {
        StartFight();
        engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10);
        player = container.TryResolve<Game::Player>();
        player->Init(nullptr);
        player->InstantiateMesh(*Load(SkinId));
        catapult = Load(CatapultId)->Instantiate(container)->GetComponent<Game::CatapultController>();
        catapult->EventCatapultThrowFinished.Add([this] { flying = true; });
        catapult->EventPlayerLosed.Add([this] { flying = false; });
        band.FlyDuration = 1.0f;
        band.FlyMaxOffsetY = 3.0f;
        band.FlyOffsetCurve.keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
        catapult->Show();
        Throw();
    }

    // Back in the seat, then thrown; returns once the fighter is in the air.
    void Throw()
    {
        player->GetPersonMesh()->ReInit();
        catapult->SetPlayer(*player, false);
        engine.StepFrames(40);
        catapult->ThrowPerson(nullptr, band);
        engine.StepUntil([&] { return flying; }, 60);
    }

    void Rethrow()
    {
        catapult->Reinit();
        Throw();
    }

    Game::Player* player = nullptr;
    Game::CatapultController* catapult = nullptr;
    Game::FinalTargetsConfig::ThrowPowerItem band;
    bool flying = false;
};

// One frame of the flight: the rag-doll's root moved along the path on the physics step, its
// limbs simulated on their joints.
void BM_CatapultFlightFrame(benchmark::State& state)
{
    FlightStage stage;
    for (auto _ : state) {
        stage.engine.Step();
        if (!stage.flying) {
            state.PauseTiming();
            stage.Rethrow();
            state.ResumeTiming();
        }
    }
    if (!stage.flying) state.SkipWithError("the fighter never left the seat");
}
BENCHMARK(BM_CatapultFlightFrame);

} // namespace CatapultBench
