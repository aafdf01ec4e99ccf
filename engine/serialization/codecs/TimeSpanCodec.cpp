/*
 * Converts signed time spans to and from text. Both directions treat the sign apart from the size:
 * writing strips it before splitting days from the clock part, and reading adds up a positive
 * count and negates it at the end.
 */
#include "engine/serialization/codecs/TimeSpanCodec.h"

#include "engine/serialization/codecs/ClockText.h"

#include <fmt/format.h>

#include <limits>

namespace engine {
namespace {

constexpr std::int64_t TicksPerDay = 864'000'000'000;
constexpr std::string_view Expected = R"(a time span "[-][d.]hh:mm:ss[.fffffff]")";

} // namespace

void JsonCodec<TimeSpan>::Write(TimeSpan value, nlohmann::ordered_json& out)
{
    std::int64_t ticks = value.count();
    std::string text;
    // The most negative count has no positive twin: write it one tick shorter.
    if (ticks == std::numeric_limits<std::int64_t>::min()) ++ticks;
    if (ticks < 0) {
        text = "-";
        ticks = -ticks;
    }
    // For 937'845'000'000 ticks this writes "1.", and the remaining 73'845'000'000 become
    // "02:03:04.5000000".
    if (ticks >= TicksPerDay) text += fmt::format("{}.", ticks / TicksPerDay);
    text += detail::FormatClock(Ticks(ticks % TicksPerDay), false);
    out = std::move(text);
}

bool JsonCodec<TimeSpan>::Read(const nlohmann::ordered_json& in, TimeSpan& value, JsonReadContext& context)
{
    if (!in.is_string()) return context.FailExpected(Expected, in);
    detail::ClockTextReader reader(in.get_ref<const std::string&>());
    const bool negative = reader.Skip('-');
    // The days are there when the first number is followed by a '.'.
    const auto first = reader.Number(8);
    if (!first) return context.FailExpected(Expected, in);
    std::int64_t days = 0;
    std::optional<int> hours;
    if (reader.Skip('.')) {
        days = *first;
        hours = reader.Digits(2);
    } else if (*first < 100) {
        hours = static_cast<int>(*first);
    }
    std::optional<int> minutes;
    std::optional<int> seconds;
    if (hours && reader.Skip(':')) minutes = reader.Digits(2);
    if (minutes && reader.Skip(':')) seconds = reader.Digits(2);
    const auto fraction = reader.FractionTicks();
    if (!seconds || reader.FractionFailed() || !reader.AtEnd()) return context.FailExpected(Expected, in);
    // Hours stop at 23, so a full day has to be written as "1.00:00:00".
    if (*hours > 23 || *minutes > 59 || *seconds > 59) return context.Fail("time span " + in.dump() + " has a clock field out of range");
    // The 60LL moves the sum to 64 bits, which it needs: 23:59:59 alone is 863'990'000'000 ticks.
    const std::int64_t ticks = days * TicksPerDay + ((*hours * 60LL + *minutes) * 60 + *seconds) * 10'000'000 + fraction.value_or(0);
    value = Ticks(negative ? -ticks : ticks);
    return true;
}

} // namespace engine
