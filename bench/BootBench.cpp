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
    // The splash and the loading screen come and go: about 160 frames. Returns the frame count,
    // 0 when the boot did not end.
    int RunBootWatching()
    {
        engine.StepUntil([this] { return LoadingShown(); }, 1000);
        engine.StepUntil([this] { return !LoadingShown(); }, 1000);
        return LoadingShown() ? 0 : static_cast<int>(engine.Time().FrameCount());
    }

    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    Pinfray::Application application{store};
};

// The boot is deterministic, so one watched boot tells how many frames it takes; the measured
// boots step exactly that many, without searching the scene for the loading screen each frame.
void BM_BootToMainModule(benchmark::State& state)
{
    const int frames = BootedGame().RunBootWatching();
    if (frames == 0) {
        state.SkipWithError("the boot did not end");
        return;
    }
    for (auto _ : state) {
        BootedGame game;
        game.engine.StepFrames(frames);
        state.PauseTiming();
        if (game.LoadingShown()) state.SkipWithError("the boot took longer than the watched one");
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMainModule)->Unit(benchmark::kMillisecond);

// A frame of the booted game standing still on its main module.
void BM_FrameAfterBoot(benchmark::State& state)
{
    BootedGame game;
    game.RunBootWatching();
    game.engine.StepFrames(10);
    bench::AllocationCounter allocations(state);
    for (auto _ : state) game.engine.Step();
}
BENCHMARK(BM_FrameAfterBoot);

} // namespace
