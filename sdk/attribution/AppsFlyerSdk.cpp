/*
 * Records attribution calls as text and forwards events to the analytics sink. SendEvent is the
 * one call that reaches the sink; the others leave a line in the list, and some also set a flag.
 */
#include "sdk/attribution/AppsFlyerSdk.h"

#include "sdk/analytics/AnalyticsSink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sdk {

AppsFlyerSdk::AppsFlyerSdk(AnalyticsSink* sink)
    : m_sink(sink)
{
}

void AppsFlyerSdk::SetIsDebug(bool debug)
{
    m_calls.push_back(fmt::format("SetIsDebug({})", debug));
}

void AppsFlyerSdk::InitSdk(const std::string& devKey, const std::string& appId)
{
    m_calls.push_back(fmt::format("InitSdk({}, {})", devKey, appId));
}

void AppsFlyerSdk::StartSdk()
{
    m_calls.emplace_back("StartSdk()");
    m_started = true;
}

void AppsFlyerSdk::StartAdRevenue(const std::vector<RevenueSource>& sources)
{
    m_calls.push_back(fmt::format("StartAdRevenue({} sources)", sources.size()));
    m_adRevenueStarted = true;
}

void AppsFlyerSdk::SetAdRevenueDebug(bool debug)
{
    m_calls.push_back(fmt::format("SetAdRevenueDebug({})", debug));
}

void AppsFlyerSdk::SendEvent(std::string_view eventName, const EventValues& eventValues)
{
    m_calls.push_back(fmt::format("SendEvent({})", eventName));
    // The call is already recorded, so without a sink only the building of the JSON is skipped.
    if (!m_sink) return;
    // Starts as an object, so an event without values sends {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : eventValues) values[key] = value;
    m_sink->LogEvent(ServiceName, eventName, values);
}

void AppsFlyerSdk::AnonymizeUser(bool shouldAnonymize)
{
    m_calls.push_back(fmt::format("AnonymizeUser({})", shouldAnonymize));
    // Only the flag changes here; SendEvent does not consult it.
    m_anonymized = shouldAnonymize;
}

} // namespace sdk
