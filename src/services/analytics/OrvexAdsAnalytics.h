#pragma once

#include "services/analytics/IAnalytics.h"

#include <vector>

namespace engine {
class Injector;
}

namespace Orvex::Core::Analytics {

class AnalyticsManager;

// The analytics hub: builds each event with its default parameters and hands it, with the
// mask, to every registered service manager in registration order.
class OrvexAdsAnalytics : public IAnalytics {
public:
    // The game's one hub, made on first use and kept until the process ends.
    static OrvexAdsAnalytics& Instance();

    OrvexAdsAnalytics() = default;
    // A hub that goes before its managers (a test's own) leaves them without one.
    ~OrvexAdsAnalytics() override;
    OrvexAdsAnalytics(const OrvexAdsAnalytics&) = delete;
    OrvexAdsAnalytics& operator=(const OrvexAdsAnalytics&) = delete;

    // Takes a bound AnalyticsStatus when there is one.
    void Inject(engine::Injector& injector);

    Analytics::ParametersFiller& ParametersFiller() override { return m_parametersFiller; }

    void CustomEvent(std::string_view eventName, const AnalyticsParameters& parameters = {},
        AnalyticsType analyticsType = AnalyticsType::Default, bool trackDefaultParams = true) override;
    void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType = AnalyticsType::Default,
        bool trackDefaultParams = true) override;

    // Stored and given to every registered manager.
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;
    AnalyticsStatus SendStatus() const { return m_sendStatus; }

    // A manager that joins late is given the status the hub already has.
    void RegisterAnalyticsManager(AnalyticsManager& manager);
    void UnregisterAnalyticsManager(AnalyticsManager& manager);

private:
    void Send(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams);

    std::vector<AnalyticsManager*> m_managers;
    AnalyticsStatus m_sendStatus = AnalyticsStatus::Enabled;
    Analytics::ParametersFiller m_parametersFiller;
};

} // namespace Orvex::Core::Analytics
