#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Orvex::Core::Utils::CompositeFormat {

// One value for a placeholder: a number (its format goes through NumberFormat) or a text.
using Argument = std::variant<std::int64_t, double, std::string>;

// Authored texts with numbered placeholders, as the designers write them: "Level {0}",
// "{0:0}%", "x{0}", "{0:00}:{1:00}:{2:00}". A placeholder is {index} or {index:pattern} with a
// NumberFormat pattern; "{{" and "}}" are literal braces. A text that is malformed (an
// unclosed brace, an index without an argument) is logged and returned as written.
std::string Format(std::string_view text, std::span<const Argument> arguments);

template <typename... Values>
std::string Format(std::string_view text, const Values&... values)
{
    [[maybe_unused]] const auto toArgument = [](const auto& value) -> Argument {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_integral_v<Value>) return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<Value>) return static_cast<double>(value);
        else return std::string(value);
    };
    const Argument arguments[] = {toArgument(values)..., Argument{}};
    return Format(text, std::span<const Argument>(arguments, sizeof...(Values)));
}

} // namespace Orvex::Core::Utils::CompositeFormat
