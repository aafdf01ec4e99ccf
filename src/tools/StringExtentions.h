#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvex::TechArt::Tools::Extensions {

struct StringExtentions {
    // The signed 32-bit number written in decimal digits, with an optional sign and white space
    // around; none for anything else or a number out of range.
    static std::optional<std::int32_t> ToInt(std::string_view str);
};

} // namespace Orvex::TechArt::Tools::Extensions
