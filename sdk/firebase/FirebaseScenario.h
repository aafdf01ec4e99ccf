#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// How the Firebase SDK behaves in one run: whether its dependencies are there, how the
// remote-config fetch ends and when, and the values the server holds.
struct FirebaseScenario {
    enum class FetchOutcome { Success, Failure, Canceled };

    // "Available" or one of the SDK's unavailable statuses ("UnavailableMissing"...).
    std::string dependencyStatus = "Available";
    bool appAvailable = true;
    FetchOutcome fetch = FetchOutcome::Failure;
    double fetchDelay = 0.0;
    // Remote key to text, as the server would send them; "group_id" among them.
    std::map<std::string, std::string, std::less<>> values;
    std::string installationToken = "stand-in-installation-token";
    std::string messagingToken = "stand-in-messaging-token";

    bool DependenciesAvailable() const { return dependencyStatus == "Available"; }

    // {"dependency_status": "Available", "app_available": true, "fetch": "success",
    //  "fetch_delay": 1.5, "group_id": "b", "values": {"interstitial_timeout": "12"}}, each
    // member optional. Values that are not texts are taken as their JSON text. nullopt, with
    // the reason in error, for anything else.
    static std::optional<FirebaseScenario> FromJson(std::string_view text, std::string& error);
};

} // namespace sdk
