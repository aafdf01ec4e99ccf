#pragma once

#include "services/analytics/SdkReadyAnalyticsManager.h"

#include "sdk/attribution/AppsFlyerSdk.h"

namespace Orvex::Core::Analytics {

// AppsFlyer takes every value as text. Its SDK is started by the attribution manager and keeps
// what comes before that itself.
class AppsflyerAnalyticsManager : public SdkReadyAnalyticsManager<sdk::AppsFlyerSdk> {
public:
    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::Appsflyer; }

    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;
};

} // namespace Orvex::Core::Analytics
