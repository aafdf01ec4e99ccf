/*
 * Passes events as JSON, and the user's sharing choice, to the AppMetrica SDK; while m_sdk is null
 * nothing reaches it.
 */
#include "services/analytics/AppMetricaAnalyticsManager.h"

#include "services/analytics/AnalyticsJson.h"

namespace Orvex::Core::Analytics {

void AppMetricaAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Awaiting counts as enabled, so only Disabled stops the sending.
    if (m_sdk) m_sdk->SetStatisticsSending(AnalyticsStatusExtension::IsEnabled(status));
}

void AppMetricaAnalyticsManager::SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    if (m_sdk) m_sdk->ReportEvent(customEvent, ToJson(customEventParams));
}

} // namespace Orvex::Core::Analytics
