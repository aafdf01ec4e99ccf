#include "engine/core/Engine.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, so the benchmarks can show that a quiet frame allocates nothing.
namespace {

std::atomic<std::int64_t> g_allocations{0};

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : m_state(state)
        , m_start(g_allocations.load(std::memory_order_relaxed))
    {
    }
    ~AllocationCounter()
    {
        const auto allocations = g_allocations.load(std::memory_order_relaxed) - m_start;
        m_state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    std::int64_t m_start;
};

} // namespace

// Kept out of line, as is delete: inlined next to each other, GCC takes malloc and free for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// A frame with many timers waiting and nothing due: the cost every quiet frame pays.
static void BM_QuietFrameWithPendingTimers(benchmark::State& state)
{
    engine::Engine engine;
    std::vector<engine::Subscription> timers;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        timers.push_back(engine::Observables::Timer(1.0e6f).Subscribe([](engine::Unit) {}));
    const AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_QuietFrameWithPendingTimers)->Arg(0)->Arg(16)->Arg(256);

static void BM_EveryUpdateTick(benchmark::State& state)
{
    engine::Engine engine;
    std::int64_t last = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        engine::Observables::EveryUpdate().Subscribe([&last](std::int64_t frame) { last = frame; });
    const AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(last);
}
BENCHMARK(BM_EveryUpdateTick)->Arg(16);

static void BM_TimerSubscribeAndDispose(benchmark::State& state)
{
    engine::Engine engine;
    const auto timer = engine::Observables::Timer(1.0f);
    for (auto _ : state) timer.Subscribe([](engine::Unit) {})->Dispose();
}
BENCHMARK(BM_TimerSubscribeAndDispose);

static void BM_PropertySetValue(benchmark::State& state)
{
    engine::ReactiveProperty<int> coins;
    int total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) coins.Subscribe([&total](int value) { total += value; });
    int value = 0;
    const AllocationCounter allocations(state);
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
    const AllocationCounter allocations(state);
    for (auto _ : state) hits.OnNext(++value);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SubjectOnNextThroughOperators);
