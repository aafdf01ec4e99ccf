/*
 * Gives a single service flag its lower-case name; a mask such as UA (4 | 8 = 12) matches no case
 * and yields an empty view.
 */
#include "services/analytics/AnalyticsType.h"

namespace Orvex::Core::Analytics {

std::string_view ServiceName(AnalyticsType service)
{
    switch (service) {
    case AnalyticsType::Facebook: return "facebook";
    case AnalyticsType::AppMetrica: return "appmetrica";
    case AnalyticsType::Firebase: return "firebase";
    case AnalyticsType::Appsflyer: return "appsflyer";
    case AnalyticsType::Amplitude: return "amplitude";
    default: return {};
    }
}

} // namespace Orvex::Core::Analytics
