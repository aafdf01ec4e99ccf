#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace sdk {
class AnalyticsSink;
}

namespace Orvex::Core::Analytics {

// A service whose SDK, in this build, is the analytics sink: each event becomes one record
// under the service's name, its parameters keeping their order and kinds.
class SdkAnalyticsManager : public AnalyticsManager {
public:
    explicit SdkAnalyticsManager(Analytics::AnalyticsType service);

    void Inject(engine::Injector& injector);

    Analytics::AnalyticsType AnalyticsType() const override { return m_service; }

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override;

private:
    Analytics::AnalyticsType m_service;
    sdk::AnalyticsSink* m_sink = nullptr;
};

} // namespace Orvex::Core::Analytics
