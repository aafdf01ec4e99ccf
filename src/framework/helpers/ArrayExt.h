#pragma once

#include "engine/core/Random.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace Orvex::Core::Utils::ArrayExt {

// A seed from the engine's wall clock, so shuffles differ from run to run.
std::uint32_t ClockSeed();

// A new array in an order drawn from a generator seeded with `seed`: the same seed and array
// give the same order. The input is left as it is.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& array, std::uint32_t seed)
{
    engine::Random random(seed);
    std::vector<std::uint32_t> keys(array.size());
    for (std::uint32_t& key : keys) key = random.NextUInt() >> 1;
    std::vector<std::size_t> order(array.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<T> shuffled;
    shuffled.reserve(array.size());
    for (const std::size_t index : order) shuffled.push_back(array[index]);
    return shuffled;
}

template <class T>
std::vector<T> Shuffle(const std::vector<T>& array)
{
    return Shuffle(array, ClockSeed());
}

// `length` elements from `index` on; empty (after logging) when they are not all in `data`.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length)
{
    if (index < 0 || length < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size()) {
        engine::Log::Error("ArrayExt: SubArray(): {} elements from {} do not fit an array of {}", length, index, data.size());
        return {};
    }
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
}

} // namespace Orvex::Core::Utils::ArrayExt
