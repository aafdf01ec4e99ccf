#pragma once

#include <string>
#include <string_view>

namespace Orvex::Core::Utils::NumberFormat {

// Significant digits a value is rounded to before a pattern is applied, as the designers'
// tools did: 15 for doubles, 7 for floats.
inline constexpr int DoubleDigits = 15;
inline constexpr int FloatDigits = 7;

// A number through a digit pattern such as "0", "0.00", "#.##" or "#,##0": '0' is a digit that
// is always shown, '#' one shown only when it matters, ',' groups thousands, '.' is the decimal
// point. Halves round away from zero; other characters are copied before or after the number.
// The decimal separator is always '.'.
std::string Format(double value, std::string_view pattern, int significantDigits = DoubleDigits);

} // namespace Orvex::Core::Utils::NumberFormat
