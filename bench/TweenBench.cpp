#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Frames with many float tweens running; they loop so none ends during the measurement.
void BM_FrameWithFloatTweens(benchmark::State& state)
{
    engine::Engine engine;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (float& value : values)
        engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    engine.Step();

    for (auto _ : state) engine.Step();

    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(10000);

} // namespace
