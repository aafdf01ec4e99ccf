#pragma once

#include "engine/serialization/codecs/TimeSpanCodec.h"

#include <chrono>

namespace engine {

// A local calendar date and clock time, without a time zone, to the tick.
using DateTime = std::chrono::local_time<Ticks>;

// 1 January of year 1, 00:00: the default of a stored date-time.
inline constexpr DateTime MinDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// "yyyy-MM-ddTHH:mm:ss[.fffffff]", the fraction without its trailing zeros and left out when
// zero ("0001-01-01T00:00:00"). A read also takes a trailing "Z" or "+hh:mm" / "-hh:mm" and
// keeps the clock reading as written. Years 1 to 9999.
template <>
struct JsonCodec<DateTime> {
    static void Write(DateTime value, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, DateTime& value, JsonReadContext& context);
};

} // namespace engine
