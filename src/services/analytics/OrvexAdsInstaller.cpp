/*
 * Sets up analytics in the container: the optional user-acquisition bindings first, then the hub,
 * then a manager for each listed template. BindHub is separate and static, so a hub other than the
 * process-wide one can be bound the same way.
 */
#include "services/analytics/OrvexAdsInstaller.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/UAEventsController.h"
#include "services/analytics/UAEventsWaiter.h"

#include "engine/assets/AssetStore.h"

namespace Orvex::Core::Analytics {

void OrvexAdsInstaller::InstallBindings()
{
    engine::DiContainer& container = Container();
    // With the flag off neither the milestone controller nor its waiter is bound, so start-up has
    // no such step to wait for.
    if (m_enableUaEvents) {
        container.BindInterfacesAndSelfTo<UAEventsController, ILevelCompleteListener>()
            .AsCached()
            .NonLazy();
        container.Bind<Orvex::Modules::Core::Loading::IWaiter>().To<UAEventsWaiter>().AsCached();
    }
    BindHub(container, OrvexAdsAnalytics::Instance());
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    for (const std::string& prefab : m_analyticsPrefabs)
        BindPrefab<AnalyticsManager>(store.LoadResource<engine::Template>(prefab));
}

void OrvexAdsInstaller::BindHub(engine::DiContainer& container, OrvexAdsAnalytics& hub)
{
    // Removed first, so that IAnalytics resolves to this hub alone and not to two bindings.
    container.Unbind<IAnalytics>();
    container.Bind<IAnalytics, OrvexAdsAnalytics>().FromInstance(&hub);
    // The container did not construct the hub, so its injection is requested here; that is where
    // it picks up a bound AnalyticsStatus.
    container.QueueForInject(hub);
}

const engine::FieldTable<OrvexAdsInstaller>& OrvexAdsInstaller::Fields()
{
    static const auto table = engine::FieldTable<OrvexAdsInstaller>{}
                                  .Add("m_enableUaEvents", &OrvexAdsInstaller::m_enableUaEvents)
                                  .Add("m_analyticsPrefabs", &OrvexAdsInstaller::m_analyticsPrefabs);
    return table;
}

} // namespace Orvex::Core::Analytics
