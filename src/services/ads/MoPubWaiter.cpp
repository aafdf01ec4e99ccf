/*
 * A startup step that runs the ad manager's start first and the ad-revenue call second, skips
 * either one when its pointer is null, and reports success in each case.
 */
#include "services/ads/MoPubWaiter.h"

#include "services/ads/MoPubAdManager.h"
#include "services/attribution/AppsFlyerManager.h"

#include "engine/log/Log.h"

namespace Orvex::Core::Ads {

void MoPubWaiter::Inject(engine::Injector& injector)
{
    ServiceWaiter::Inject(injector);
    injector.Get(m_adManager);
    injector.GetOptional(m_appsFlyerManager);
}

void MoPubWaiter::Execute()
{
    if (m_adManager) m_adManager->InitializeMoPub();
    engine::Log::Info("AppsFlyerAdRevenueStart");
    if (m_appsFlyerManager) m_appsFlyerManager->AppsFlyerAdRevenueStart();
    CompleteStep(true);
}

} // namespace Orvex::Core::Ads
