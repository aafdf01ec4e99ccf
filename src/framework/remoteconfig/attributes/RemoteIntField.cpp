/*
 * Reads a whole number by hand, digit by digit in 64 bits, and checks the 32-bit range only after
 * the sign is applied.
 */
#include "framework/remoteconfig/attributes/RemoteIntField.h"

#include "framework/remoteconfig/attributes/RemoteText.h"

#include <cstdint>
#include <limits>

namespace Orvex::Core::RemoteConfigs::Attributes {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool RemoteIntField::TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const
{
    // Set before the first return, so that every failure leaves zero.
    convertedValue = 0;
    std::string_view text = RemoteText::TrimWhite(stringValue);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;

    // One past the largest magnitude is enough to tell an overflow; stop there.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
        // Past the limit the magnitude stops growing, but later characters are still checked to be
        // digits.
        if (magnitude <= Limit) magnitude = magnitude * 10 + (c - '0');
    }
    // Negating in 64 bits lets "-2147483648" pass, while "2147483648" is one too large and fails.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return false;
    convertedValue = static_cast<std::int32_t>(value);
    return true;
}

} // namespace Orvex::Core::RemoteConfigs::Attributes
