/*
 * Converts local date-times to and from text. Writing splits the value into a calendar day and the
 * time since its midnight; reading first checks the shape of the whole text, then the ranges of
 * its fields, and assigns the value only after both pass.
 */
#include "engine/serialization/codecs/DateTimeCodec.h"

#include "engine/serialization/codecs/ClockText.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view Expected = R"(a date and time "yyyy-MM-ddTHH:mm:ss[.fffffff]")";

// "Z", "+hh:mm" or "-hh:mm".
bool SkipZone(detail::ClockTextReader& reader)
{
    if (reader.Skip('Z')) return true;
    if (!reader.Skip('+') && !reader.Skip('-')) return false;
    const auto hours = reader.Digits(2);
    // Missing minute digits become 60, which fails the same test as a minute out of range.
    return hours && *hours <= 14 && reader.Skip(':') && reader.Digits(2).value_or(60) < 60;
}

} // namespace

void JsonCodec<DateTime>::Write(DateTime value, nlohmann::ordered_json& out)
{
    // Floor rounds towards the past, so value - day stays within 0 to 24 hours even for dates
    // before 1970, as FormatClock needs.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{day};
    out = fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), detail::FormatClock(value - day, true));
}

bool JsonCodec<DateTime>::Read(const nlohmann::ordered_json& in, DateTime& value, JsonReadContext& context)
{
    if (!in.is_string()) return context.FailExpected(Expected, in);
    detail::ClockTextReader reader(in.get_ref<const std::string&>());
    const auto year = reader.Digits(4);
    // Each field is read only if the one before it was found, so a present second means every
    // earlier field is present too.
    const auto month = year && reader.Skip('-') ? reader.Digits(2) : std::nullopt;
    const auto day = month && reader.Skip('-') ? reader.Digits(2) : std::nullopt;
    const auto hour = day && reader.Skip('T') ? reader.Digits(2) : std::nullopt;
    const auto minute = hour && reader.Skip(':') ? reader.Digits(2) : std::nullopt;
    const auto second = minute && reader.Skip(':') ? reader.Digits(2) : std::nullopt;
    const auto fraction = second ? reader.FractionTicks() : std::nullopt;
    // Text left after the fraction must be a zone, and nothing may follow that zone.
    if (!second || reader.FractionFailed() || (!reader.AtEnd() && !SkipZone(reader)) || !reader.AtEnd())
        return context.FailExpected(Expected, in);

    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
        std::chrono::day{static_cast<unsigned>(*day)}};
    // The calendar type accepts year 0, so it is refused separately; date.ok() catches days such
    // as 30 February.
    if (*year < 1 || !date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return context.Fail("date and time " + in.dump() + " is not on the calendar");
    value = DateTime{std::chrono::local_days{date}} + std::chrono::hours{*hour} + std::chrono::minutes{*minute}
        + std::chrono::seconds{*second} + Ticks{fraction.value_or(0)};
    return true;
}

} // namespace engine
