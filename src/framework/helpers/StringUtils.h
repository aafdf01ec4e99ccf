#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvex::Core::Utils::StringUtils {

inline constexpr double C_THOUSAND = 1000.0;
inline constexpr double C_MILLION = 1000000.0;

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// "2.50M", "1.00K", or below a thousand (and for every negative value) the plain digits.
std::string ToFormatedValue(std::int64_t value);
std::string ToFormatedValue(int value);
// The fraction is dropped; values beyond the 64-bit range count as its ends, NaN as 0.
std::string ToFormatedValue(double value);

// `s` with the characters from startIndex up to endIndex (not included) replaced by newString;
// `s` unchanged (after logging) when the range is not inside it.
std::string ReplaceSubstr(std::string_view s, int startIndex, int endIndex, std::string_view newString);
std::string RemoveSuffix(std::string_view s, std::string_view suffix, StringComparison comparison);
std::string RemovePrefix(std::string_view s, std::string_view prefix, StringComparison comparison);
// "UIPanelName" gives "ui-panel-name"; an all-capital name stays one word.
std::string PascalToKebabCase(std::string_view s);

} // namespace Orvex::Core::Utils::StringUtils
