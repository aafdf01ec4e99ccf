#include "services/analytics/OrvexAdsInstaller.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/SdkAnalyticsManager.h"

#include "engine/di/DiContainer.h"

#include <utility>

namespace Orvex::Core::Analytics {

OrvexAdsInstaller::OrvexAdsInstaller(std::vector<AnalyticsType> services)
    : m_services(std::move(services))
{
}

void OrvexAdsInstaller::InstallBindings()
{
    engine::DiContainer& container = Container();
    container.Unbind<IAnalytics>();
    container.Bind<IAnalytics, OrvexAdsAnalytics>().To<OrvexAdsAnalytics>().AsCached();
    for (const AnalyticsType service : m_services)
        container.Bind<AnalyticsManager>().To<SdkAnalyticsManager>(service).AsCached().NonLazy();
}

} // namespace Orvex::Core::Analytics
