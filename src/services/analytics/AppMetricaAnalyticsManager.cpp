#include "services/analytics/AppMetricaAnalyticsManager.h"

#include "services/analytics/AnalyticsJson.h"

#include "sdk/appmetrica/AppMetrica.h"

#include "engine/di/Injector.h"

namespace Orvex::Core::Analytics {

void AppMetricaAnalyticsManager::Inject(engine::Injector& injector)
{
    AnalyticsManager::Inject(injector);
    injector.GetOptional(m_sdk);
}

void AppMetricaAnalyticsManager::Awake()
{
    AnalyticsManager::Awake();
    if (!AnalyticsStatusExtension::IsEnabled(SendStatus())) OnShareAnalyticsDataValueSet(SendStatus());
}

void AppMetricaAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (m_sdk) m_sdk->SetStatisticsSending(AnalyticsStatusExtension::IsEnabled(status));
}

void AppMetricaAnalyticsManager::SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    if (m_sdk) m_sdk->ReportEvent(customEvent, ToJson(customEventParams));
}

} // namespace Orvex::Core::Analytics
