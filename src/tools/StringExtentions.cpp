/*
 * Trims the text, deals with a plus sign by hand and leaves the digits and the range check to
 * std::from_chars.
 */
#include "tools/StringExtentions.h"

#include <charconv>
#include <system_error>

namespace Orvex::TechArt::Tools::Extensions {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<std::int32_t> StringExtentions::ToInt(std::string_view str)
{
    while (!str.empty() && IsBlank(str.front())) str.remove_prefix(1);
    while (!str.empty() && IsBlank(str.back())) str.remove_suffix(1);
    // from_chars takes a minus but not a plus.
    if (!str.empty() && str.front() == '+') {
        str.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!str.empty() && str.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    // from_chars stops quietly at the first character it cannot use: "12a" yields 12 with end at
    // the 'a', so the whole text must be consumed. "2147483648" fails through the error code.
    if (str.empty() || error != std::errc{} || end != str.data() + str.size()) return std::nullopt;
    return value;
}

} // namespace Orvex::TechArt::Tools::Extensions
