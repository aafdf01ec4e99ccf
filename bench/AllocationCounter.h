#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Heap allocations made by the whole benchmark program so far.
std::int64_t AllocationCount();

// Reports the heap allocations made while it lives as "allocs/iter", so a benchmark shows
// whether a steady frame allocates.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : m_state(state)
        , m_start(AllocationCount())
    {
    }
    ~AllocationCounter()
    {
        m_state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - m_start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    std::int64_t m_start;
};

} // namespace bench
