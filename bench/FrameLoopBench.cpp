#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

engine::Routine WaitFrames()
{
    for (;;) co_await engine::NextFrame{};
}

void BM_EmptyFrame(benchmark::State& state)
{
    engine::Engine engine;
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithBehaviours(benchmark::State& state)
{
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
    engine.Step();
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

void BM_FrameWithRoutines(benchmark::State& state)
{
    engine::Engine engine;
    auto* host = engine::SceneObject::Create("host")->AddComponent<Ticker>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(WaitFrames());
    bench::AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(10000);

} // namespace
