/*
 * Puts a forwarding layer over another IAnalytics and remembers the id of the filler it adds
 * there, so that destruction can remove exactly that one.
 */
#pragma once

#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::Proxy {

// What every consumer gets for IAnalytics: the real service, with "secs_in_game" added to every
// event sent with default parameters.
class OrvexAnalyticsProxy : public Orvex::Core::Analytics::IAnalytics {
public:
    ~OrvexAnalyticsProxy() override;

    void Inject(engine::Injector& injector);

    // Gives out the wrapped service's own collection, so fillers added through the proxy sit
    // beside the proxy's.
    Orvex::Core::Analytics::ParametersFiller& ParametersFiller() override;
    void CustomEvent(std::string_view eventName, const Orvex::Core::Analytics::AnalyticsParameters& parameters,
        Orvex::Core::Analytics::AnalyticsType analyticsType, bool trackDefaultParams) override;
    void CustomEvent(const Orvex::Core::Analytics::AnalyticsEvent& analyticsEvent,
        Orvex::Core::Analytics::AnalyticsType analyticsType, bool trackDefaultParams) override;
    void OnShareAnalyticsDataValueSet(Orvex::Core::Analytics::AnalyticsStatus status) override;

    // Static, so the registered filler needs no pointer to the proxy.
    static void SetDefaultParameters(Orvex::Core::Analytics::AnalyticsParameters& parameters);

private:
    Orvex::Core::Analytics::IAnalytics* m_analytics = nullptr;
    // 0 means that nothing has been registered.
    Orvex::Core::Analytics::ParametersFiller::Id m_filler = 0;
};

} // namespace Orvex::Modules::Core::Proxy
