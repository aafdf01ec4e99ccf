/*
 * Loads the templates and settings named by the installer's fields and binds them in the
 * container. Only the manager's binding goes through a virtual step, so the game's installer swaps
 * that one and shares the rest.
 */
#include "services/firebase/FirebaseInstaller.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/firebase/CustomFirebaseManager.h"
#include "services/firebase/FirebaseAnalyticsManager.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseWaiter.h"

#include "engine/assets/AssetStore.h"

namespace Orvex::Core::Firebase {

void FirebaseInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    BindManager(store.LoadResource<engine::Template>(m_firebaseManager));
    BindPrefab<FirebaseAnalyticsManager, Analytics::AnalyticsManager>(store.LoadResource<engine::Template>(m_analytics));
    // The settings are bound only when the resource loads; otherwise this installer leaves
    // FirebaseConfig unbound.
    if (auto config = store.LoadResource<FirebaseConfig>(m_firebaseConfig)) Container().Bind<FirebaseConfig>().FromInstance(config).AsSingle();
    Container().Bind<Orvex::Modules::Core::Loading::IWaiter>().To<FirebaseWaiter>().AsCached();
}

void FirebaseInstaller::BindManager(std::shared_ptr<engine::Template> prefab)
{
    BindPrefab<FirebaseManager>(std::move(prefab));
}

// The base type is named too, because users such as FirebaseWaiter ask for a FirebaseManager and
// must work with either variant.
void CustomFirebaseInstaller::BindManager(std::shared_ptr<engine::Template> prefab)
{
    BindPrefab<CustomFirebaseManager, FirebaseManager>(std::move(prefab));
}

const engine::FieldTable<FirebaseInstaller>& FirebaseInstaller::Fields()
{
    static const auto table = engine::FieldTable<FirebaseInstaller>{}
                                  .Add("m_firebaseManager", &FirebaseInstaller::m_firebaseManager)
                                  .Add("m_analytics", &FirebaseInstaller::m_analytics)
                                  .Add("m_firebaseConfig", &FirebaseInstaller::m_firebaseConfig);
    return table;
}

} // namespace Orvex::Core::Firebase
