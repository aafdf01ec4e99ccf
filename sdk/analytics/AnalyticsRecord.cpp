#include "sdk/analytics/AnalyticsRecord.h"

namespace sdk {

std::string AnalyticsRecord::ToJsonLine() const
{
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event;
    line["parameters"] = parameters;
    // Broken UTF-8 in a parameter is replaced, not thrown: an event must never stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace sdk
