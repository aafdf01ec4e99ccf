#pragma once

#include "services/analytics/IAnalytics.h"

namespace Modules::Core::Scripts {

// The analytics service until the analytics installer puts the hub in its place: it accepts
// every event and sends nothing. Fillers registered on it are never called.
class OrvexAnalitycsDummy : public Orvex::Core::Analytics::IAnalytics {
public:
    Orvex::Core::Analytics::ParametersFiller& ParametersFiller() override { return m_parametersFiller; }

    void CustomEvent(std::string_view, const Orvex::Core::Analytics::AnalyticsParameters& = {},
        Orvex::Core::Analytics::AnalyticsType = Orvex::Core::Analytics::AnalyticsType::Default, bool = true) override
    {
    }
    void CustomEvent(const Orvex::Core::Analytics::AnalyticsEvent&,
        Orvex::Core::Analytics::AnalyticsType = Orvex::Core::Analytics::AnalyticsType::Default, bool = true) override
    {
    }

    // Only logs the change.
    void OnShareAnalyticsDataValueSet(Orvex::Core::Analytics::AnalyticsStatus status) override;

private:
    Orvex::Core::Analytics::ParametersFiller m_parametersFiller;
};

} // namespace Modules::Core::Scripts
