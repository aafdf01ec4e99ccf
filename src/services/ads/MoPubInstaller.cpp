/*
 * Loads the ad config named by m_adConfig and binds it on every platform, then outside the editor
 * swaps the ad service for the SDK-backed one. A config that fails to load is simply not bound.
 */
#include "services/ads/MoPubInstaller.h"

#include "services/ads/MoPubAdConfig.h"
#include "services/ads/MoPubAdManager.h"
#include "services/ads/MoPubWaiter.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/ui/Device.h"

namespace Orvex::Core::Ads {

void MoPubInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    if (auto config = store.LoadResource<AbstractAdConfig>(m_adConfig)) {
        Container().Bind<AbstractAdConfig, RemoteConfigs::RemoteConfig>().FromInstance(std::move(config));
    }
    if (engine::Device::Platform() == engine::RuntimePlatform::Editor) return;
    // The earlier IAds binding has to go first, so that IAds resolves to the manager alone.
    // NonLazy creates the manager without waiting for a first use.
    Container().Unbind<IAds>();
    Container().Bind<IAds, AbstractAdManager, MoPubAdManager>().To<MoPubAdManager>().AsCached().NonLazy();
    Container().Bind<Modules::Core::Loading::IWaiter>().To<MoPubWaiter>().AsCached();
}

const engine::FieldTable<MoPubInstaller>& MoPubInstaller::Fields()
{
    static const auto table = engine::FieldTable<MoPubInstaller>{}.Add("m_adConfig", &MoPubInstaller::m_adConfig);
    return table;
}

} // namespace Orvex::Core::Ads
