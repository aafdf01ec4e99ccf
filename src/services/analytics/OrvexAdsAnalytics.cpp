/*
 * Checks each event, adds the default parameters and passes it to the registered managers; the
 * mask travels along and is not tested here. Both CustomEvent overloads end in Send. The hub also
 * keeps the sharing status, so that managers registered later can be brought in line with it.
 */
#include "services/analytics/OrvexAdsAnalytics.h"

#include "services/analytics/AnalyticsManager.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Orvex::Core::Analytics {

OrvexAdsAnalytics& OrvexAdsAnalytics::Instance()
{
    static OrvexAdsAnalytics s_instance;
    return s_instance;
}

OrvexAdsAnalytics::~OrvexAdsAnalytics()
{
    // The member list is emptied before the walk, so a manager that unregisters from inside
    // ForgetHub does not alter the vector being walked.
    for (AnalyticsManager* manager : std::exchange(m_managers, {})) manager->ForgetHub(*this);
}

void OrvexAdsAnalytics::Inject(engine::Injector& injector)
{
    AnalyticsStatus* status = nullptr;
    // With no bound status the current one stays, which is Enabled at the start.
    if (injector.GetOptional(status)) m_sendStatus = *status;
}

void OrvexAdsAnalytics::CustomEvent(
    std::string_view eventName, const AnalyticsParameters& parameters, AnalyticsType analyticsType, bool trackDefaultParams)
{
    Send(AnalyticsEvent(std::string(eventName), parameters), analyticsType, trackDefaultParams);
}

void OrvexAdsAnalytics::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams)
{
    Send(analyticsEvent, analyticsType, trackDefaultParams);
}

// Takes the event by value: defaults are added to this copy and the caller's record stays as it
// was.
void OrvexAdsAnalytics::Send(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams)
{
    // A repeated key is a caller's mistake; the event is dropped whole rather than sent with
    // one of two values.
    if (const std::string* key = analyticsEvent.Parameters().FindRepeatedKey()) {
        engine::Log::Error("Analytics: event '{}' dropped: parameter '{}' is given twice", analyticsEvent.Name(), *key);
        return;
    }
    if (trackDefaultParams) {
        AnalyticsParameters defaults;
        m_parametersFiller.Fill(defaults);
        // Every default is checked before the first is added. If the caller gave "level" and a
        // filler does too, the event is dropped, and neither value wins.
        for (const auto& entry : defaults) {
            if (!analyticsEvent.Parameters().Find(entry.first)) continue;
            engine::Log::Error("Analytics: event '{}' dropped: its parameter '{}' is also a default parameter",
                analyticsEvent.Name(), entry.first);
            return;
        }
        for (const auto& [key, value] : defaults) analyticsEvent.AddParameter(key, value);
    }
    // By index: a manager that registers from inside a send must not invalidate the walk.
    for (std::size_t i = 0; i < m_managers.size(); ++i) m_managers[i]->CustomEvent(analyticsEvent, analyticsType);
}

void OrvexAdsAnalytics::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    // Stored before the walk, so a manager that registers during it is compared with the new
    // status.
    m_sendStatus = status;
    for (std::size_t i = 0; i < m_managers.size(); ++i) m_managers[i]->OnShareAnalyticsDataValueSet(status);
}

void OrvexAdsAnalytics::RegisterAnalyticsManager(AnalyticsManager& manager)
{
    // Duplicates are not checked: a manager registered twice gets each event twice, and one
    // unregister removes both entries.
    m_managers.push_back(&manager);
    if (manager.SendStatus() != m_sendStatus) manager.OnShareAnalyticsDataValueSet(m_sendStatus);
}

void OrvexAdsAnalytics::UnregisterAnalyticsManager(AnalyticsManager& manager)
{
    std::erase(m_managers, &manager);
}

} // namespace Orvex::Core::Analytics
