#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/OrvexAdsAnalytics.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Core::Analytics {

void AnalyticsManager::Inject(engine::Injector& injector)
{
    injector.Get(m_hub);
}

void AnalyticsManager::Initialize()
{
    if (m_hub) m_hub->RegisterAnalyticsManager(*this);
}

void AnalyticsManager::Dispose()
{
    if (m_hub) m_hub->UnregisterAnalyticsManager(*this);
    m_hub = nullptr;
}

void AnalyticsManager::OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status)
{
    m_sendStatus = status;
}

void AnalyticsManager::CustomEvent(const AnalyticsEvent& analyticsEvent, Analytics::AnalyticsType mask)
{
    const Analytics::AnalyticsType own = AnalyticsType();
    if (!IsAddressedTo(mask, own)) return;
    if (!AnalyticsStatusExtension::IsEnabled(m_sendStatus)) return;
    SendEvent(analyticsEvent.Name(), analyticsEvent.Parameters());
    engine::Log::Info("[event_{}] {}", ServiceName(own), analyticsEvent.ToString());
}

} // namespace Orvex::Core::Analytics
