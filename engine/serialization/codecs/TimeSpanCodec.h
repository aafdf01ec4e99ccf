#pragma once

#include "engine/serialization/JsonCodec.h"

#include <chrono>
#include <cstdint>
#include <ratio>

namespace engine {

// A length of time counted in 100-nanosecond ticks, as stored records count it.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TimeSpan = Ticks;

// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven fraction digits only
// when the fraction is not zero ("00:00:00", "1.02:03:04.5000000"). A read takes one to seven
// fraction digits.
template <>
struct JsonCodec<TimeSpan> {
    static void Write(TimeSpan value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, TimeSpan& value, JsonReadContext& context);
};

} // namespace engine
