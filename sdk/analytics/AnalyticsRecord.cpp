#include "sdk/analytics/AnalyticsRecord.h"

namespace sdk {

nlohmann::ordered_json AnalyticsRecord::ToJson() const
{
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event;
    line["parameters"] = parameters;
    return line;
}

std::string AnalyticsRecord::ToJsonLine() const
{
    // Broken UTF-8 in a parameter is replaced, not thrown: an event must never stop the game.
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace sdk
