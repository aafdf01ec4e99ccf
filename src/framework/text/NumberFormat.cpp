/*
 * Formats a number by working on its decimal digits as text instead of on the binary value. The
 * pattern is split into prefix, digit rules and suffix; the magnitude is turned into integer and
 * fraction digits, rounded to the pattern's decimals, trimmed or padded with zeros, and joined
 * again with sign and grouping. Rounding happens twice: first to the significant digits, then to
 * the decimals.
 */
#include "framework/text/NumberFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Orvex::Core::Utils::NumberFormat {
namespace {

// The prefix and suffix are views into the pattern text, which must outlive this object.
struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

constexpr std::string_view PlaceholderChars = "0#.,";

// Only the first unbroken run of placeholder characters is the number; whatever follows it is
// suffix. "$#,##0.0#" gives prefix "$", grouping, one required integer digit, and one to two
// decimals.
Pattern Parse(std::string_view text)
{
    Pattern pattern;
    const std::size_t begin = text.find_first_of(PlaceholderChars);
    if (begin == std::string_view::npos) {
        pattern.prefix = text;
        return pattern;
    }
    std::size_t end = begin;
    while (end < text.size() && PlaceholderChars.find(text[end]) != std::string_view::npos) ++end;
    pattern.prefix = text.substr(0, begin);
    pattern.suffix = text.substr(end);

    const std::string_view number = text.substr(begin, end - begin);
    const std::size_t point = number.find('.');
    bool shown = false;
    for (const char c : number.substr(0, point)) {
        if (c == ',') pattern.grouping = true;
        if (c == '0') shown = true;
        // After the first '0' a '#' counts as required too, so "0#" asks for two integer digits.
        if (shown && (c == '0' || c == '#')) ++pattern.minInteger;
    }
    if (point == std::string_view::npos) return pattern;
    for (const char c : number.substr(point + 1)) {
        if (c != '0' && c != '#') continue;
        ++pattern.maxDecimals;
        // The position of the last '0' sets the minimum, so ".#0" requires two decimals.
        if (c == '0') pattern.minDecimals = pattern.maxDecimals;
    }
    return pattern;
}

// The decimal digits of a magnitude rounded to `significant` digits, split at the point.
void SplitDigits(double magnitude, int significant, std::string& integer, std::string& fraction)
{
    integer.clear();
    fraction.clear();
    if (magnitude == 0.0) return;
    // Scientific form gives the rounded digits and the exponent separately. 12345 at 7 digits is
    // "1.234500e+04": digits "1234500" and exponent 4, split into "12345" and "00".
    const std::string text = fmt::format("{:.{}e}", magnitude, significant - 1);
    const std::size_t e = text.find('e');
    int exponent = 0;
    const char* exponentText = text.data() + e + 1;
    // std::from_chars does not accept a plus sign.
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, text.data() + text.size(), exponent);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    if (exponent >= 0) {
        const auto integerLength = static_cast<std::size_t>(exponent) + 1;
        // Numbers longer than the significant digits are filled up with zeros.
        if (digits.size() < integerLength) digits.append(integerLength - digits.size(), '0');
        integer = digits.substr(0, integerLength);
        fraction = digits.substr(integerLength);
    } else {
        // 0.05 has exponent -2, so one zero goes before its digits and the fraction starts "05".
        // The integer part stays empty.
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
}

void RoundAwayFromZero(std::string& integer, std::string& fraction, int decimals)
{
    const auto kept = static_cast<std::size_t>(decimals);
    if (fraction.size() <= kept) return;
    // One digit decides, because the digits are already decimal: 1.005 is held slightly below that
    // value, but at 15 digits it reads 1.00500000000000 and becomes 1.01 with two decimals.
    const bool up = fraction[kept] >= '5';
    fraction.resize(kept);
    if (!up) return;
    // Both parts are joined so that a carry can cross the point: "9" and "996" at two decimals
    // become "999", then "1000", split into "10" and "00".
    std::string all = integer + fraction;
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) all.insert(all.begin(), '1');
    else ++all[i - 1];
    integer = all.substr(0, all.size() - kept);
    fraction = all.substr(all.size() - kept);
}

std::string Grouped(const std::string& integer)
{
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: "1234567"
        // becomes "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(integer[i]);
    }
    return grouped;
}

} // namespace

std::string Format(double value, std::string_view patternText, int significantDigits)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const Pattern pattern = Parse(patternText);
    std::string integer;
    std::string fraction;
    SplitDigits(std::abs(value), significantDigits, integer, fraction);
    RoundAwayFromZero(integer, fraction, pattern.maxDecimals);

    while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0') fraction.pop_back();
    if (static_cast<int>(fraction.size()) < pattern.minDecimals) fraction.append(pattern.minDecimals - fraction.size(), '0');
    const std::size_t firstDigit = integer.find_first_not_of('0');
    // Leading zeros go first, then the pattern's minimum is restored: 0.5 shows ".5" with "#.##"
    // and "0.5" with "0.0".
    integer.erase(0, firstDigit == std::string::npos ? integer.size() : firstDigit);
    if (static_cast<int>(integer.size()) < pattern.minInteger) integer.insert(0, pattern.minInteger - integer.size(), '0');

    // Tested after rounding, so -0.001 with "0.00" shows "0.00" without a minus.
    const bool isZero = integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    std::string text(pattern.prefix);
    if (value < 0 && !isZero) text.push_back('-');
    text += pattern.grouping ? Grouped(integer) : integer;
    if (!fraction.empty()) text += "." + fraction;
    text += pattern.suffix;
    return text;
}

} // namespace Orvex::Core::Utils::NumberFormat
