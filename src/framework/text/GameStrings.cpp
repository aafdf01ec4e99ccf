/*
 * Shortens an amount by finding its power of a thousand, dividing by it, and attaching the first
 * letters of that power's name. Amounts with a power below 1 go to NumberFormat with the caller's
 * pattern instead.
 */
#include "framework/text/GameStrings.h"

#include "framework/text/NumberFormat.h"

#include <cmath>
#include <limits>

namespace Orvex::Core::Utils {
namespace {

constexpr int LastPower = static_cast<int>(GameStrings::NUMBERS_NAMES.size());

// The base-1000 logarithm rounded to single precision before its integer part is taken, so a
// value a few parts in ten million below a power counts as that power.
int PowerOfThousand(double value)
{
    // Zero, negative values and NaN have no usable logarithm; power 0 sends them to the caller's
    // pattern, so -5000 is not shortened.
    if (!(value > 0.0)) return 0;
    return static_cast<int>(std::floor(static_cast<float>(std::log(value) / std::log(1000.0))));
}

} // namespace

std::string GameStrings::GetMoneyShortVariant(double doubleValue, std::string_view defaultFormat)
{
    if (!std::isfinite(doubleValue)) return std::string(NOT_A_NUMBER_TEXT);
    if (std::abs(doubleValue) < std::numeric_limits<float>::denorm_min()) return NumberFormat::Format(doubleValue, defaultFormat);
    const int power = PowerOfThousand(doubleValue);
    if (power < 1) return NumberFormat::Format(doubleValue, defaultFormat);
    if (power > LastPower) {
        // Only the last name is left here, so the count grows instead: 2e306 has power 102, and
        // divided by 1000^101 it gives 2000.
        const double count = std::floor(doubleValue / std::pow(1000.0, LastPower));
        return NumberFormat::Format(count, "0") + " " + std::string(NUMBERS_NAMES.back().substr(0, 3));
    }
    // Cut before formatting, because NumberFormat would round up. 12345 gives 12.345, then 1234
    // hundredths, then "12.34", which WithPowerName shortens to "12.3 k".
    const double mantissa = std::trunc(doubleValue / std::pow(1000.0, power) * 100.0) * 0.01;
    return WithPowerName(NumberFormat::Format(mantissa, "0.00"), power);
}

std::string GameStrings::GetMoneyShortVariant(int i, std::string_view defaultFormat)
{
    if (i == 0) return NumberFormat::Format(i, defaultFormat);
    const float value = static_cast<float>(i);
    const int power = PowerOfThousand(value);
    if (power < 1) return NumberFormat::Format(i, defaultFormat);
    const float mantissa = value / static_cast<float>(std::pow(1000.0, power));
    return WithPowerName(NumberFormat::Format(mantissa, "0.00", NumberFormat::FloatDigits), power);
}

std::string GameStrings::WithPowerName(std::string digits, int power)
{
    // A separator takes one of the places, so three digits remain either way. "100.00" is cut to
    // "100." and then loses the bare point.
    const bool hasSeparator = digits.find_first_of(".,") != std::string::npos;
    const std::size_t longest = hasSeparator ? 4 : 3;
    if (digits.size() > longest) digits.resize(longest);
    const std::size_t first = digits.find_first_not_of(".,");
    const std::size_t last = digits.find_last_not_of(".,");
    digits = first == std::string::npos ? std::string() : digits.substr(first, last - first + 1);
    // The power must be from 1 to LastPower, since it indexes the names directly.
    return digits + " " + std::string(NUMBERS_NAMES[static_cast<std::size_t>(power - 1)].substr(0, 3));
}

} // namespace Orvex::Core::Utils
