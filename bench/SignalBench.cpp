/*
 * Compares four ways of notifying N handlers: a plain event, an event whose handlers are tied to
 * an owner, the signal bus and a reactive subject. Each benchmark attaches its handlers first and
 * then times one notification per iteration. The handlers only add to a sum, which keeps the
 * figures close to pure dispatch cost, and the same handler counts are used throughout so that the
 * results can be set side by side.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subject.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct Hit {
    int power;
};

// Adds nothing of its own; it is there to be the owner that Connect asks for.
class Listener : public engine::Behaviour {};

} // namespace

// One raise of an event with N handlers: what every game event pays per fire.
static void BM_EventRaise(benchmark::State& state)
{
    engine::Event<int> event;
    // 64 bits wide because it grows by N per raise: 100 handlers over 100 million raises add up to
    // 10 billion, past the range of a 32-bit int.
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) event.Add([&sum](int value) { sum += value; });
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

// The same with every handler tied to a live behaviour, which each fire checks.
static void BM_EventRaiseTiedToOwners(benchmark::State& state)
{
    engine::Engine engine;
    // Create is not handed an engine, so the engine is made first. All handlers share this one
    // owner.
    auto* owner = engine::SceneObject::Create("owner")->AddComponent<Listener>();
    engine::Event<int> event;
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        event.Connect(*owner, [&sum](int value) { sum += value; });
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseTiedToOwners)->Arg(1)->Arg(10)->Arg(100);

static void BM_SignalBusFire(benchmark::State& state)
{
    engine::SignalBus bus;
    // The signal type is declared before anything subscribes to it or fires it.
    bus.DeclareSignal<Hit>();
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) bus.Subscribe<Hit>([&sum](const Hit& hit) { sum += hit.power; });
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) bus.Fire(Hit{1});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(10)->Arg(100);

static void BM_SubjectOnNext(benchmark::State& state)
{
    engine::Subject<int> subject;
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) subject.Subscribe([&sum](int value) { sum += value; });
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SubjectOnNext)->Arg(1)->Arg(10)->Arg(100);
