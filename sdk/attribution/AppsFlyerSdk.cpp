#include "sdk/attribution/AppsFlyerSdk.h"

#include <fmt/format.h>

namespace sdk {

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

} // namespace sdk
