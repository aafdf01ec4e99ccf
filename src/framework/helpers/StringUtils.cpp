/*
 * Formats numbers as short display text and edits strings without touching the input. The double
 * and int overloads of ToFormatedValue narrow down to the 64-bit one, which alone picks the unit.
 * RemovePrefix and RemoveSuffix share SameText for matching. The functions keep no state and can
 * be called in any order.
 */
#include "framework/helpers/StringUtils.h"

#include "framework/text/NumberFormat.h"

#include "engine/log/Log.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Orvex::Core::Utils::StringUtils {
namespace {

// The cast to unsigned char is required, because the C character functions are undefined for
// negative char values other than EOF.
bool IsUpper(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

bool IsLower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool SameText(std::string_view a, std::string_view b, StringComparison comparison)
{
    // Equal lengths are settled first, so the loop below can index both texts with one counter.
    if (a.size() != b.size()) return false;
    if (comparison == StringComparison::Ordinal) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

// 1500 fails the million test (0.0015) and passes the thousand test (1.5), giving "1.50K". Smaller
// values are printed from the original integer, not from the float.
std::string ToFormatedValue(std::int64_t value)
{
    const float v = static_cast<float>(value);
    if (v / C_MILLION >= 1.0) return NumberFormat::Format(v / C_MILLION, "0.00") + "M";
    if (v / C_THOUSAND >= 1.0) return NumberFormat::Format(v / C_THOUSAND, "0.00") + "K";
    return std::to_string(value);
}

std::string ToFormatedValue(int value)
{
    return ToFormatedValue(static_cast<std::int64_t>(value));
}

std::string ToFormatedValue(double value)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // NaN compares false with everything, so without this test it would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(value)) return ToFormatedValue(std::int64_t{0});
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so the test
    // has to be >= and not >.
    if (value >= static_cast<double>(Limits::max())) return ToFormatedValue(Limits::max());
    if (value <= static_cast<double>(Limits::min())) return ToFormatedValue(Limits::min());
    return ToFormatedValue(static_cast<std::int64_t>(value));
}

std::string ReplaceSubstr(std::string_view s, int startIndex, int endIndex, std::string_view newString)
{
    // The negative check comes before the cast to size_t, which would turn -1 into a huge index.
    // Equal indices are valid and make this a pure insertion.
    if (startIndex < 0 || endIndex < startIndex || static_cast<std::size_t>(endIndex) > s.size()) {
        engine::Log::Error("StringUtils: ReplaceSubstr(): {}..{} is not inside a text of {} characters", startIndex, endIndex, s.size());
        return std::string(s);
    }
    std::string replaced(s.substr(0, static_cast<std::size_t>(startIndex)));
    replaced += newString;
    replaced += s.substr(static_cast<std::size_t>(endIndex));
    return replaced;
}

std::string RemoveSuffix(std::string_view s, std::string_view suffix, StringComparison comparison)
{
    // The length test must come first, or the unsigned subtraction would wrap. One occurrence is
    // removed at most: "aXX" without "X" is "aX".
    if (suffix.size() <= s.size() && SameText(s.substr(s.size() - suffix.size()), suffix, comparison))
        return std::string(s.substr(0, s.size() - suffix.size()));
    return std::string(s);
}

std::string RemovePrefix(std::string_view s, std::string_view prefix, StringComparison comparison)
{
    if (prefix.size() <= s.size() && SameText(s.substr(0, prefix.size()), prefix, comparison)) return std::string(s.substr(prefix.size()));
    return std::string(s);
}

std::string PascalToKebabCase(std::string_view s)
{
    if (s.empty()) return {};
    std::string kebab;
    kebab.reserve(s.size() + s.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A capital starts a word when a small letter follows it or comes before it.
        const bool startsWord = i > 0 && IsUpper(s[i]) && ((i + 1 < s.size() && IsLower(s[i + 1])) || IsLower(s[i - 1]));
        if (startsWord) kebab.push_back('-');
        kebab.push_back(s[i]);
    }
    // Only whitespace at the two ends is trimmed; inner whitespace stays as it is.
    const std::size_t first = kebab.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const std::size_t last = kebab.find_last_not_of(" \t\r\n\f\v");
    kebab = kebab.substr(first, last - first + 1);
    for (char& c : kebab) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kebab;
}

} // namespace Orvex::Core::Utils::StringUtils
