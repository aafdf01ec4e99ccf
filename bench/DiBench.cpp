/*
 * Measures the hot paths of the container and the signal bus with set-up kept outside the timed
 * loops. Two benchmarks resolve a cached interface binding, directly and through a child
 * container; the other two fire a small signal to ten subscribers, by type alone and by type with
 * an id.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

#include <benchmark/benchmark.h>

namespace {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

class Clock : public IClock {
public:
    int Now() const override { return 1; }
};

struct Hit {
    int damage = 0;
};

void BM_ResolveCached(benchmark::State& state)
{
    engine::DiContainer container;
    container.Bind<IClock>().To<Clock>().AsCached();
    for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<IClock>());
}
BENCHMARK(BM_ResolveCached);

// A child resolving through its parent, as scene objects do.
void BM_ResolveCachedFromChild(benchmark::State& state)
{
    engine::DiContainer parent;
    parent.Bind<IClock>().To<Clock>().AsCached();
    // The binding exists only in the parent, so each resolve has to go beyond the child to find
    // it.
    auto child = parent.CreateSubContainer();
    for (auto _ : state) benchmark::DoNotOptimize(child->Resolve<IClock>());
}
BENCHMARK(BM_ResolveCachedFromChild);

void BM_FireToTenSubscribers(benchmark::State& state)
{
    engine::SignalBus bus;
    bus.DeclareSignal<Hit>();
    int total = 0;
    // The handlers share one total by reference, so a single Fire of damage 1 adds 10 to it.
    for (int i = 0; i < 10; ++i) bus.Subscribe<Hit>([&total](const Hit& hit) { total += hit.damage; });
    for (auto _ : state) bus.Fire(Hit{1});
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_FireToTenSubscribers);

void BM_FireIdToTenSubscribers(benchmark::State& state)
{
    engine::SignalBus bus;
    // The id must be the same when declaring, subscribing and firing.
    bus.DeclareSignal<Hit>("OnHit");
    int total = 0;
    for (int i = 0; i < 10; ++i) bus.Subscribe<Hit>("OnHit", [&total](const Hit& hit) { total += hit.damage; });
    for (auto _ : state) bus.Fire("OnHit", Hit{1});
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_FireIdToTenSubscribers);

} // namespace
