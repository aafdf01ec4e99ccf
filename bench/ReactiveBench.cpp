/*
 * Measures what timers, per-frame streams, reactive properties and subjects cost. The benchmarks
 * share one shape: subscribe first, create an AllocationCounter, then run the timed loop, so the
 * subscribing stays out of both the timing and the counter's lifetime. The exception is the timer
 * subscribe benchmark, where subscribing and disposing are the timed work and no counter is made.
 */
#include "engine/core/Engine.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>


// A frame with many timers waiting and nothing due: the cost every quiet frame pays.
static void BM_QuietFrameWithPendingTimers(benchmark::State& state)
{
    engine::Engine engine;
    std::vector<engine::Subscription> timers;
    // The handles stay in the vector for the whole run. Arg(0) leaves it empty and so gives the
    // cost of a bare Step to compare with.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        timers.push_back(engine::Observables::Timer(1.0e6f).Subscribe([](engine::Unit) {}));
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_QuietFrameWithPendingTimers)->Arg(0)->Arg(16)->Arg(256);

static void BM_EveryUpdateTick(benchmark::State& state)
{
    engine::Engine engine;
    std::int64_t last = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        engine::Observables::EveryUpdate().Subscribe([&last](std::int64_t frame) { last = frame; });
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(last);
}
BENCHMARK(BM_EveryUpdateTick)->Arg(16);

static void BM_TimerSubscribeAndDispose(benchmark::State& state)
{
    engine::Engine engine;
    const auto timer = engine::Observables::Timer(1.0f);
    // Each subscription is disposed in the iteration that made it, so none pile up, and the engine
    // is never stepped here.
    for (auto _ : state) timer.Subscribe([](engine::Unit) {})->Dispose();
}
BENCHMARK(BM_TimerSubscribeAndDispose);

static void BM_PropertySetValue(benchmark::State& state)
{
    engine::ReactiveProperty<int> coins;
    int total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) coins.Subscribe([&total](int value) { total += value; });
    int value = 0;
    const bench::AllocationCounter allocations(state);
    // Counting up makes each value differ from the one set before it.
    for (auto _ : state) coins.SetValue(++value);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_PropertySetValue)->Arg(1)->Arg(8);

static void BM_SubjectOnNextThroughOperators(benchmark::State& state)
{
    engine::Subject<int> hits;
    int total = 0;
    hits.AsObservable()
        .Where([](int value) { return value % 2 == 0; })
        .Select([](int value) { return value * 2; })
        .Subscribe([&total](int value) { total += value; });
    int value = 0;
    const bench::AllocationCounter allocations(state);
    // Odd values stop at Where and even ones run the whole chain: 1 is dropped, 2 reaches the
    // subscriber as 4.
    for (auto _ : state) hits.OnNext(++value);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SubjectOnNextThroughOperators);
