/*
 * Ends the start-up step with true on both paths: at once without a service or a network,
 * otherwise when the lookup answers, even if its attempts failed.
 */
#include "services/privacy/IpApiWaiter.h"

namespace Orvex::Core::Privacy {

void IpApiWaiter::Inject(engine::Injector& injector)
{
    ServiceWaiter::Inject(injector);
    injector.Get(m_ipApiService);
}

void IpApiWaiter::Execute()
{
    if (m_ipApiService && IpApiService::HasInternet()) {
        m_ipApiService->GeoDataRequest([this](const GeoData&) { CompleteStep(true); });
        return;
    }
    CompleteStep(true);
}

} // namespace Orvex::Core::Privacy
