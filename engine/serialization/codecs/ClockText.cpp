/*
 * Parses and prints the clock part shared by the date-time and time-span codecs. The reader walks
 * one text with a single position, and callers chain its steps, stopping at the first that yields
 * nothing.
 */
#include "engine/serialization/codecs/ClockText.h"

#include <fmt/format.h>

namespace engine::detail {

bool ClockTextReader::Skip(char expected)
{
    if (!Peek(expected)) return false;
    ++m_position;
    return true;
}

std::optional<int> ClockTextReader::Digits(int count)
{
    // The position never passes the end, so the subtraction cannot wrap, and this check keeps the
    // loop inside the text.
    if (m_text.size() - m_position < static_cast<std::size_t>(count)) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char digit = m_text[m_position + static_cast<std::size_t>(i)];
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    // Moved only once all the digits have proved good, so a failed call leaves the position alone.
    m_position += static_cast<std::size_t>(count);
    return value;
}

std::optional<std::int64_t> ClockTextReader::Number(int maxDigits)
{
    std::size_t end = m_position;
    std::int64_t value = 0;
    while (end < m_text.size() && m_text[end] >= '0' && m_text[end] <= '9' && end - m_position < static_cast<std::size_t>(maxDigits)) {
        value = value * 10 + (m_text[end] - '0');
        ++end;
    }
    if (end == m_position) return std::nullopt;
    m_position = end;
    return value;
}

std::optional<std::int64_t> ClockTextReader::FractionTicks()
{
    if (!Skip('.')) return std::nullopt;
    std::int64_t ticks = 0;
    int digits = 0;
    while (!AtEnd() && m_text[m_position] >= '0' && m_text[m_position] <= '9') {
        if (++digits > 7) break;
        ticks = ticks * 10 + (m_text[m_position] - '0');
        ++m_position;
    }
    // A '.' with no digits or more than seven sets a flag, because the empty result alone would
    // look like a missing fraction.
    if (digits == 0 || digits > 7) {
        m_fractionFailed = true;
        return std::nullopt;
    }
    // Pads to seven places: ".5" gives 5, then six multiplications make it 5'000'000 ticks.
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
}

std::string FormatClock(Ticks timeOfDay, bool trimFraction)
{
    // Expects a count from zero up to less than a day. For 37'235'000'000 ticks, seconds is 3723,
    // giving "01:02:03", and the fraction 5'000'000 trims to ".5".
    const std::int64_t ticks = timeOfDay.count();
    const std::int64_t seconds = ticks / 10'000'000;
    std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    const std::int64_t fraction = ticks % 10'000'000;
    if (fraction == 0) return text;
    std::string digits = fmt::format("{:07}", fraction);
    if (trimFraction) digits.erase(digits.find_last_not_of('0') + 1);
    return text + "." + digits;
}

} // namespace engine::detail
