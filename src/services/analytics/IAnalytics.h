#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/AnalyticsStatus.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/ParametersFiller.h"

#include <string_view>

namespace Orvex::Core::Analytics {

// How every part of the game reports play. An event goes to the services whose flags are in
// the mask; with trackDefaultParams the registered fillers add their parameters after the
// caller's own. Nothing comes back and nothing is thrown: a refused event is logged.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual Analytics::ParametersFiller& ParametersFiller() = 0;

    virtual void CustomEvent(std::string_view eventName, const AnalyticsParameters& parameters = {},
        AnalyticsType analyticsType = AnalyticsType::Default, bool trackDefaultParams = true) = 0;
    // The caller's record is not changed: the same record may be sent again.
    virtual void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType = AnalyticsType::Default,
        bool trackDefaultParams = true) = 0;

    virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status) = 0;
};

} // namespace Orvex::Core::Analytics
