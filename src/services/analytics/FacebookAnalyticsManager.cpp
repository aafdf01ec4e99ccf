/*
 * Sends events and the user's sharing choice to the Facebook SDK, which it reaches through an
 * optional FacebookManager. Awake waits for that manager's ready signal; from then on a status
 * change goes straight to the SDK.
 */
#include "services/analytics/FacebookAnalyticsManager.h"

#include "services/analytics/AnalyticsJson.h"
#include "services/analytics/FacebookManager.h"

#include "sdk/facebook/FacebookSdk.h"

#include "engine/di/Injector.h"

namespace Orvex::Core::Analytics {

void FacebookAnalyticsManager::Inject(engine::Injector& injector)
{
    AnalyticsManager::Inject(injector);
    injector.GetOptional(m_facebookManager);
}

bool FacebookAnalyticsManager::IsInitialized() const
{
    // Asks the SDK itself rather than the manager's reactive flag.
    return m_facebookManager && m_facebookManager->Sdk() && m_facebookManager->Sdk()->IsInitialized();
}

void FacebookAnalyticsManager::Awake()
{
    AnalyticsManager::Awake();
    if (!m_facebookManager) return;
    m_initialized = m_facebookManager->IsInitialized().Subscribe([this](bool initialized) {
        if (!initialized) return;
        OnInitialized();
        // A choice made before the SDK was ready was only given to the base class, so it is
        // applied here.
        ApplyToSdk(AnalyticsStatusExtension::IsEnabled(SendStatus()));
    });
}

void FacebookAnalyticsManager::OnDestroy()
{
    // The callback captures this and must not outlive it; the subscription is null when Awake
    // found no manager.
    if (m_initialized) m_initialized->Dispose();
}

void FacebookAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (IsInitialized()) ApplyToSdk(AnalyticsStatusExtension::IsEnabled(status));
}

// Dereferences the manager and its SDK unchecked, so call it only once the SDK is initialised.
void FacebookAnalyticsManager::ApplyToSdk(bool isEnabled)
{
    sdk::FacebookSdk* facebook = m_facebookManager->Sdk();
    facebook->SetAutoLogAppEventsEnabled(isEnabled);
    facebook->SetAdvertiserIDCollectionEnabled(isEnabled);
}

void FacebookAnalyticsManager::SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    if (IsInitialized()) m_facebookManager->Sdk()->LogAppEvent(customEvent, 0.0f, ToJson(customEventParams));
}

} // namespace Orvex::Core::Analytics
