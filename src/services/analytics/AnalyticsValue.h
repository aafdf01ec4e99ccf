#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Orvex::Core::Analytics {

// One parameter value: nothing, a bool, a whole number (32-bit, 64-bit, 16-bit or a byte), a
// number or a text. The kind is kept so each service can send it as it came.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::int16_t, std::uint8_t, float, double, std::string>;

// The value as log lines show it: decimal numbers, True or False, nothing as empty text.
std::string ToText(const AnalyticsValue& value);
// The value as a text parameter of an SDK: as ToText, but nothing as "NULL".
std::string ToSdkText(const AnalyticsValue& value);

} // namespace Orvex::Core::Analytics
