#include "BenchRatios.h"

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <vector>

namespace {

constexpr float TweenSeconds = 2.0f;
constexpr std::uint32_t FrameMilliseconds = 16;

void ReportTweens(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Frames with range(0) float tweens made by `tweenTo` running; they loop so none ends during the
// measurement.
template <class TweenTo>
void RunTweenFrames(benchmark::State& state, TweenTo tweenTo)
{
    engine::Engine engine;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (float& value : values) tweenTo(value).SetLoops(-1, engine::LoopType::Yoyo);
    engine.Step();

    for (auto _ : state) engine.Step();

    benchmark::DoNotOptimize(values.data());
    ReportTweens(state);
}

// Through a getter and a setter, as game code tweens its own values.
void BM_FrameWithFloatTweens(benchmark::State& state)
{
    RunTweenFrames(state, [](float& value) {
        return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, TweenSeconds);
    });
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// The same tweens on the floats themselves, with no getter or setter call per step.
void BM_FrameWithFloatFieldTweens(benchmark::State& state)
{
    RunTweenFrames(state, [](float& value) { return engine::Tweens::To(value, 1.0f, TweenSeconds); });
}
BENCHMARK(BM_FrameWithFloatFieldTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// The anchor: a plain tween library stepping the same number of float tweens with the same ease,
// writing each value to its float as ours do; a finished one starts over.
void BM_TweenyFloatTweens(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(static_cast<int>(TweenSeconds * 1000)).via(tweeny::easing::quadraticOut));

    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            values[i] = tweens[i].step(FrameMilliseconds);
            if (tweens[i].progress() >= 1.0f) tweens[i].seek(0);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    ReportTweens(state);
}
BENCHMARK(BM_TweenyFloatTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// The floor: the ease alone over the same floats, no tween bookkeeping.
void BM_BareEaseLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<float> progress(count, 0.0f);
    const float step = static_cast<float>(FrameMilliseconds) / (TweenSeconds * 1000.0f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            progress[i] = progress[i] >= 1.0f ? 0.0f : progress[i] + step;
            values[i] = engine::EvaluateEase(engine::Ease::OutQuad, progress[i]);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    ReportTweens(state);
}
BENCHMARK(BM_BareEaseLoop)->Arg(1000)->Arg(10000)->Arg(100000);

const bench::Ratio TweenRatios[] = {
    {"BM_FrameWithFloatFieldTweens/10000", "BM_TweenyFloatTweens/10000", 1.2},
    {"BM_FrameWithFloatTweens/10000", "BM_TweenyFloatTweens/10000"},
    {"BM_FrameWithFloatFieldTweens/10000", "BM_BareEaseLoop/10000"},
    {"BM_FrameWithFloatFieldTweens/1000", "BM_TweenyFloatTweens/1000"},
    {"BM_FrameWithFloatFieldTweens/100000", "BM_TweenyFloatTweens/100000"},
    // Per tween, 100k must cost no more than 10k: a ratio of 10 (or less) for ten times the tweens.
    {"BM_FrameWithFloatFieldTweens/100000", "BM_FrameWithFloatFieldTweens/10000", 10.0},
    {"BM_FrameWithFloatTweens/100000", "BM_FrameWithFloatTweens/10000", 10.0},
};
const bench::RatioList TweenRatioList(TweenRatios);

} // namespace
