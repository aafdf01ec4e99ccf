#include "AllocationCounter.h"

#include "Application.h"
#include "framework/loading/LoadingScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <benchmark/benchmark.h>

namespace {

using Orvex::Modules::Core::Loading::LoadingScreenController;

// The whole start-up over the shipped content, from the boot scene to the main module shown.
struct BootedGame {
    BootedGame() { application.Boot(); }

    bool LoadingShown()
    {
        for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
            if (auto* loading = root->GetComponentInChildren<LoadingScreenController>(true))
                return loading->GetSceneObject().ActiveInHierarchy();
        return false;
    }
    // The splash and the loading screen come and go: about 160 frames.
    void RunBoot()
    {
        engine.StepUntil([this] { return LoadingShown(); }, 1000);
        engine.StepUntil([this] { return !LoadingShown(); }, 1000);
    }

    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    Pinfray::Application application{store};
};

void BM_BootToMainModule(benchmark::State& state)
{
    std::int64_t frames = 0;
    for (auto _ : state) {
        BootedGame game;
        game.RunBoot();
        frames += game.engine.Time().FrameCount();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootToMainModule)->Unit(benchmark::kMillisecond);

// A frame of the booted game standing still on its main module.
void BM_FrameAfterBoot(benchmark::State& state)
{
    BootedGame game;
    game.RunBoot();
    game.engine.StepFrames(10);
    bench::AllocationCounter allocations(state);
    for (auto _ : state) game.engine.Step();
}
BENCHMARK(BM_FrameAfterBoot);

} // namespace
