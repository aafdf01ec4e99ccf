/*
 * Converts between stored date texts and a UTC instant paired with its offset. Format adds the
 * offset to get the written clock time, and Parse subtracts it again, so a text with an offset
 * comes back with the same one.
 */
#include "services/analytics/DateTimeText.h"

#include <fmt/format.h>


namespace Orvex::Core::Analytics::DateTimeText {
namespace {

using namespace std::chrono;

// Reads exactly the given count of digits, with no sign or spaces. On a non-digit, value is left
// partly filled, so callers use it only after true.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value)
{
    if (at + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

year_month_day Moment::LocalDate() const
{
    // floor goes to the earlier day even before 1970, where a plain cast would round towards 1970
    // and give the next day.
    return year_month_day(floor<days>(utc + offset));
}

std::string Format(const Moment& moment)
{
    const auto local = moment.utc + moment.offset;
    const auto date = year_month_day(floor<days>(local));
    const hh_mm_ss time(local - floor<days>(local));
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
        time.seconds().count());
    if (moment.offset == minutes(0)) return text + "Z";
    const auto total = moment.offset.count();
    // The sign is split off before dividing: an offset of -90 gives 90, then 90 / 60 = 1 and 90 %
    // 60 = 30, written "-01:30".
    const auto magnitude = total < 0 ? -total : total;
    return text + fmt::format("{}{:02}:{:02}", total < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

std::string FormatUtc(TimePoint utc)
{
    return Format({utc, minutes(0)});
}

std::optional<Moment> Parse(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first because the indexing after it relies on it.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day)
        || !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    // Rejects dates that are not in the calendar, such as 30 February, and a leap second written
    // as 60.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::string_view zone = text.substr(19);
    minutes offset{0};
    if (zone == "Z" || zone.empty()) {
        offset = minutes(0);
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(zone, 1, 2, offsetHours) || !ReadNumber(zone, 4, 2, offsetMinutes) || offsetMinutes > 59) return std::nullopt;
        // "+02:00" gives 120 minutes and "-01:30" gives -90; the sign covers hours and minutes
        // together.
        offset = minutes(offsetHours * 60 + offsetMinutes) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const auto local = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
    // 20:42:37 at +02:00 is stored as 18:42:37 UTC with the offset of 120 minutes.
    return Moment{local - offset, offset};
}

} // namespace Orvex::Core::Analytics::DateTimeText
