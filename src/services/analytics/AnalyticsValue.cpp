/*
 * Turns a parameter value into text for logs and for SDKs, the second form building on the first.
 */
#include "services/analytics/AnalyticsValue.h"

#include <fmt/format.h>

#include <type_traits>

namespace Orvex::Core::Analytics {

std::string ToText(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Bools need their own branch, as fmt would print them in lower case.
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, bool>) return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return held;
            else return fmt::format("{}", held);
        },
        value);
}

std::string ToSdkText(const AnalyticsValue& value)
{
    // An empty string is still a text and stays empty.
    return std::holds_alternative<std::monostate>(value) ? std::string("NULL") : ToText(value);
}

} // namespace Orvex::Core::Analytics
