#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace sdk {

// Where the analytics services deliver events in this build, in place of their SDKs.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // service: the receiving service ("facebook", "amplitude"...); parameters: a JSON object
    // whose members keep the order and the type (text, integer, number, bool, null) they were sent with.
    virtual void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters) = 0;
};

} // namespace sdk
