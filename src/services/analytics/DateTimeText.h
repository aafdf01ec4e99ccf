#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Core::Analytics::DateTimeText {

// Whole seconds: the stored minimum date lies far outside the system clock's own range.
using TimePoint = std::chrono::sys_seconds;

// A moment as stored: the UTC instant and the offset its text was written with.
struct Moment {
    TimePoint utc;
    std::chrono::minutes offset{0};

    // The calendar date on the clock the moment was written with.
    std::chrono::year_month_day LocalDate() const;
};

// "0001-01-01T00:00:00": the date of a record that has never been written.
inline constexpr std::string_view MinValue = "0001-01-01T00:00:00";

// ISO 8601 to the whole second: "2026-12-27T18:42:37Z" for UTC, "2026-12-27T20:42:37+02:00" otherwise.
std::string Format(const Moment& moment);
std::string FormatUtc(TimePoint utc);

// Reads Format's texts and MinValue (a zone-less text is taken as UTC); nullopt for anything else.
std::optional<Moment> Parse(std::string_view text);

} // namespace Orvex::Core::Analytics::DateTimeText
