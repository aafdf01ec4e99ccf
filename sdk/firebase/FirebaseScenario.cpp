/*
 * Turns a JSON text into the scenario that a Firebase run plays. Members are checked one by one
 * against a known name and kind, and the first that does not fit ends the reading with an error,
 * so no half-read scenario is returned.
 */
#include "sdk/firebase/FirebaseScenario.h"

#include <fmt/format.h>

#include <cmath>

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

// Leaves outcome untouched when the text is not one of the three names.
bool ReadFetch(const Json& json, FirebaseScenario::FetchOutcome& outcome)
{
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "success") outcome = FirebaseScenario::FetchOutcome::Success;
    else if (text == "failure") outcome = FirebaseScenario::FetchOutcome::Failure;
    else if (text == "canceled") outcome = FirebaseScenario::FetchOutcome::Canceled;
    else return false;
    return true;
}

// A text is taken without its quotes; other kinds use their JSON form, so 12 becomes "12" and true
// becomes "true".
std::string AsRemoteText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

std::optional<FirebaseScenario> FirebaseScenario::FromJson(std::string_view text, std::string& error)
{
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // meets the same error as an array would.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the remote config is not a JSON object";
        return std::nullopt;
    }
    FirebaseScenario scenario;
    for (const auto& [key, value] : json.items()) {
        // Each test joins name and kind, so a known member of the wrong kind, such as a
        // fetch_delay of -1 or "2", falls through to the error branch.
        if (key == "dependency_status" && value.is_string()) scenario.dependencyStatus = value.get<std::string>();
        else if (key == "app_available" && value.is_boolean()) scenario.appAvailable = value.get<bool>();
        else if (key == "fetch" && ReadFetch(value, scenario.fetch)) continue;
        else if (key == "fetch_delay" && value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0)
            scenario.fetchDelay = value.get<double>();
        else if (key == "group_id" && value.is_string()) scenario.values["group_id"] = value.get<std::string>();
        else if (key == "values" && value.is_object()) {
            // Shares the map with the group_id member above, so when both give "group_id" the one
            // later in the document wins.
            for (const auto& [remoteKey, remoteValue] : value.items()) scenario.values[remoteKey] = AsRemoteText(remoteValue);
        } else {
            error = fmt::format("the remote config's member '{}' is unknown or of the wrong kind", key);
            return std::nullopt;
        }
    }
    return scenario;
}

} // namespace sdk
