/*
 * Turns a parameter list into a JSON object by visiting each value and choosing the output from
 * the type it holds.
 */
#include "services/analytics/AnalyticsJson.h"

#include "engine/serialization/JsonCodec.h"

#include <type_traits>

namespace Orvex::Core::Analytics {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            nlohmann::ordered_json json;
            // The branch is chosen at compile time for each held type, so json = held is not
            // compiled for monostate.
            if constexpr (std::is_same_v<T, std::monostate>) json = nullptr;
            // Written with its own shortest digits, so 0.1f arrives as 0.1.
            else if constexpr (std::is_same_v<T, float>) engine::JsonCodec<float>::Write(held, json);
            else json = held;
            return json;
        },
        value);
}

} // namespace

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters)
{
    // Started as an object, so an empty list gives {} and not null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) json[key] = ToJson(value);
    return json;
}

} // namespace Orvex::Core::Analytics
