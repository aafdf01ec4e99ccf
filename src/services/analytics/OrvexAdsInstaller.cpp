#include "services/analytics/OrvexAdsInstaller.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/SdkAnalyticsManager.h"

#include "engine/di/DiContainer.h"

#include <utility>

namespace Orvex::Core::Analytics {

OrvexAdsInstaller::OrvexAdsInstaller(std::vector<AnalyticsType> services, OrvexAdsAnalytics& hub)
    : m_services(std::move(services))
    , m_hub(&hub)
{
}

void OrvexAdsInstaller::InstallBindings()
{
    engine::DiContainer& container = Container();
    container.Unbind<IAnalytics>();
    container.Bind<IAnalytics, OrvexAdsAnalytics>().FromInstance(m_hub);
    container.QueueForInject(*m_hub);
    for (const AnalyticsType service : m_services)
        container.Bind<AnalyticsManager>().To<SdkAnalyticsManager>(service).AsCached().NonLazy();
}

} // namespace Orvex::Core::Analytics
