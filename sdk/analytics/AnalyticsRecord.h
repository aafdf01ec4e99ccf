#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sdk {

// One event as a service received it.
struct AnalyticsRecord {
    std::string service;
    std::string event;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();

    // {"service":...,"event":...,"parameters":{...}}
    nlohmann::ordered_json ToJson() const;
    // The same on one line, as the event log file holds it.
    std::string ToJsonLine() const;

    bool operator==(const AnalyticsRecord&) const = default;
};

} // namespace sdk
