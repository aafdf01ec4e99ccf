#pragma once

#include "engine/serialization/codecs/TimeSpanCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// Reads the text of a clock value left to right; each step fails without moving.
class ClockTextReader {
public:
    explicit ClockTextReader(std::string_view text)
        : m_text(text)
    {
    }

    bool AtEnd() const { return m_position == m_text.size(); }
    bool Peek(char expected) const { return !AtEnd() && m_text[m_position] == expected; }
    bool Skip(char expected);
    // Exactly `count` decimal digits.
    std::optional<int> Digits(int count);
    // One or more decimal digits, at most `maxDigits`.
    std::optional<std::int64_t> Number(int maxDigits);
    // After a '.': one to seven digits as ticks; none when there is no '.'.
    std::optional<std::int64_t> FractionTicks();
    bool FractionFailed() const { return m_fractionFailed; }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    bool m_fractionFailed = false;
};

// "hh:mm:ss" and, when the fraction is not zero, ".fffffff" with or without its trailing zeros.
std::string FormatClock(Ticks timeOfDay, bool trimFraction);

} // namespace engine::detail
