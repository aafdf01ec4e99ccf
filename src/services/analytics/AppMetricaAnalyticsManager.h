#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace sdk {
class AppMetrica;
}

namespace Orvex::Core::Analytics {

// AppMetrica takes the events as they come, map unchanged; its activation is the SDK's own setting.
class AppMetricaAnalyticsManager : public AnalyticsManager {
public:
    void Inject(engine::Injector& injector) override;

    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::AppMetrica; }
    bool IsInitialized() const override { return true; }

    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void Awake() override;
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;

private:
    sdk::AppMetrica* m_sdk = nullptr;
};

} // namespace Orvex::Core::Analytics
