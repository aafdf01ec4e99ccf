/*
 * Describes the stored counters to the serializer: one table maps texts to members, and one
 * registration makes the type known, as a kind of Record, under a fixed name. Both sit in
 * function-local statics, so each is built on its first call and later calls reuse it.
 */
#include "services/analytics/AnalyticsData.h"

#include "engine/serialization/TypeRegistry.h"

namespace Orvex::Core::Analytics {

const engine::FieldTable<AnalyticsData>& AnalyticsData::Fields()
{
    // A new member needs its own line here to be part of the table. The texts should stay as they
    // are even if a member is renamed, since saved data is matched by them.
    static const auto table = engine::FieldTable<AnalyticsData>{}
                                  .Add("m_firstLaunch", &AnalyticsData::m_firstLaunch)
                                  .Add("m_lastLaunch", &AnalyticsData::m_lastLaunch)
                                  .Add("m_loggedSession", &AnalyticsData::m_loggedSession)
                                  .Add("m_sessionsCount", &AnalyticsData::m_sessionsCount)
                                  .Add("m_loggedSet", &AnalyticsData::m_loggedSet)
                                  .Add("m_watchedAdsCount", &AnalyticsData::m_watchedAdsCount)
                                  .Add("m_loggedWatchedAds", &AnalyticsData::m_loggedWatchedAds)
                                  .Add("m_dayOneEventSended", &AnalyticsData::m_dayOneEventSended)
                                  .Add("m_dayOneLongSessionSended", &AnalyticsData::m_dayOneLongSessionSended)
                                  .Add("m_dayTwoLongSessionSended", &AnalyticsData::m_dayTwoLongSessionSended)
                                  .Add("m_dayThreeLongSessionSended", &AnalyticsData::m_dayThreeLongSessionSended)
                                  .Add("m_wasDay1Retention", &AnalyticsData::m_wasDay1Retention);
    return table;
}

void AnalyticsData::RegisterType()
{
    // The call is the static's initializer, so it runs once even if several threads arrive
    // together.
    static const bool registered =
        engine::TypeRegistry::Global().Register<AnalyticsData, Orvex::Storage::Record>("Orvex.Core.Analytics.AnalyticsData", "Pinfray");
    (void)registered;
}

} // namespace Orvex::Core::Analytics
