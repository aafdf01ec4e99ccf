#pragma once

#include "services/analytics/SdkReadyAnalyticsManager.h"

#include "sdk/appmetrica/AppMetrica.h"

namespace Orvex::Core::Analytics {

// AppMetrica takes the events as they come, map unchanged; its activation is the SDK's own setting.
class AppMetricaAnalyticsManager : public SdkReadyAnalyticsManager<sdk::AppMetrica> {
public:
    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::AppMetrica; }

    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;
};

} // namespace Orvex::Core::Analytics
