#pragma once

#include "services/analytics/DateTimeText.h"

#include "framework/storage/Record.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Analytics {

// The user-acquisition counters, stored under "AnalyticsData". Date-times are ISO 8601 texts
// with their zone: UTC for the first launch, the local offset for the last new-day launch.
class AnalyticsData : public Orvex::Storage::Record {
public:
    std::string m_firstLaunch{DateTimeText::MinValue};
    std::string m_lastLaunch{DateTimeText::MinValue};
    int m_loggedSession = 0;
    int m_sessionsCount = 0;
    int m_loggedSet = 0;
    int m_watchedAdsCount = 0;
    int m_loggedWatchedAds = 0;
    bool m_dayOneEventSended = false;
    bool m_dayOneLongSessionSended = false;
    bool m_dayTwoLongSessionSended = false;
    bool m_dayThreeLongSessionSended = false;
    bool m_wasDay1Retention = false;

    static const engine::FieldTable<AnalyticsData>& Fields();
    // Once per process; later calls do nothing.
    static void RegisterType();
};

} // namespace Orvex::Core::Analytics
