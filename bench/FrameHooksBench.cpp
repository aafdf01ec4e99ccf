/*
 * Times one run of the Update phase over 100 hooks that each raise a shared counter, read at the
 * end to keep it in use.
 */
#include "engine/core/FrameHooks.h"

#include <benchmark/benchmark.h>

// Placeholder until the frame-loop benchmarks land.
static void BM_FrameHooksRun(benchmark::State& state)
{
    engine::FrameHooks hooks;
    int calls = 0;
    for (int i = 0; i < 100; ++i) hooks.Add(engine::FramePhase::Update, [&calls] { ++calls; });
    for (auto _ : state) hooks.Run(engine::FramePhase::Update);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameHooksRun);
