/*
 * Decides for one service whether a hub event is sent, queued or dropped: the mask is tested
 * first, then the status, then readiness. A status change or the SDK becoming ready puts the queue
 * through the same tests again. The hub pointer is set by injection or on enabling, and the hub
 * can clear it through ForgetHub.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/OrvexAdsAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <utility>

namespace Orvex::Core::Analytics {

AnalyticsManager::~AnalyticsManager()
{
    if (m_hub) m_hub->UnregisterAnalyticsManager(*this);
}

void AnalyticsManager::Inject(engine::Injector& injector)
{
    AnalyticsStatus* status = nullptr;
    // With no status bound, the member keeps its default, Enabled.
    if (injector.GetOptional(status)) m_sendStatus = *status;
    if (!injector.GetOptional(m_hub)) m_hub = &OrvexAdsAnalytics::Instance();
}

void AnalyticsManager::Awake()
{
    if (!GetTransform().Parent()) engine::Engine::Current().KeepAlive(GetSceneObject());
}

void AnalyticsManager::OnEnable()
{
    // Null when Inject has not run or ForgetHub has cleared it; enabling then joins the process's
    // hub.
    if (!m_hub) m_hub = &OrvexAdsAnalytics::Instance();
    m_hub->RegisterAnalyticsManager(*this);
}

void AnalyticsManager::OnDisable()
{
    if (m_hub) m_hub->UnregisterAnalyticsManager(*this);
}

void AnalyticsManager::ForgetHub(const OrvexAdsAnalytics& hub)
{
    // A call from a hub other than the one held changes nothing.
    if (m_hub == &hub) m_hub = nullptr;
}

void AnalyticsManager::OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status)
{
    m_sendStatus = status;
    if (status == AnalyticsStatus::Disabled) {
        m_awaitingAnalyticsEvents.clear();
        return;
    }
    if (AnalyticsStatusExtension::IsEnabled(status) && IsInitialized()) SendAwaitingAnalyticsEvents();
}

void AnalyticsManager::OnInitialized()
{
    if (AnalyticsStatusExtension::IsEnabled(m_sendStatus)) SendAwaitingAnalyticsEvents();
}

void AnalyticsManager::CustomEvent(const AnalyticsEvent& analyticsEvent, Analytics::AnalyticsType mask)
{
    const Analytics::AnalyticsType own = AnalyticsType();
    if (!IsAddressedTo(mask, own)) return;
    // Dropped, not queued, so events from a disabled period are not sent later.
    if (m_sendStatus == AnalyticsStatus::Disabled) return;
    if (AnalyticsStatusExtension::IsEnabled(m_sendStatus) && IsInitialized()) {
        SendEvent(analyticsEvent.Name(), analyticsEvent.Parameters());
        engine::Log::Info("[event_{}] {}", ServiceName(own), analyticsEvent.ToString());
        return;
    }
    m_awaitingAnalyticsEvents.push_back(analyticsEvent);
}

void AnalyticsManager::CustomEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    SendEvent(customEvent, customEventParams);
}

void AnalyticsManager::SendAwaitingAnalyticsEvents()
{
    // Taken out first, so the walk never sees the queue grow: an event that cannot go now is
    // queued again in its place in arrival order.
    std::vector<AnalyticsEvent> awaiting = std::exchange(m_awaitingAnalyticsEvents, {});
    // The original mask is not stored with a queued event; the service's own type stands in for
    // it, since only events addressed to this service were queued.
    for (const AnalyticsEvent& analyticsEvent : awaiting) CustomEvent(analyticsEvent, AnalyticsType());
}

} // namespace Orvex::Core::Analytics
