#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace sdk {
class AppsFlyerSdk;
}

namespace Orvex::Core::Analytics {

// AppsFlyer takes every value as text; its SDK is started by the attribution manager, and it
// queues what comes before that itself, so events go out from the first moment.
class AppsflyerAnalyticsManager : public AnalyticsManager {
public:
    void Inject(engine::Injector& injector) override;

    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::Appsflyer; }
    bool IsInitialized() const override { return true; }

    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void Awake() override;
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;

private:
    sdk::AppsFlyerSdk* m_sdk = nullptr;
};

} // namespace Orvex::Core::Analytics
