/*
 * Puts the geo lookup into the installer's container, with the start-up step bound under the
 * IWaiter interface rather than its own type.
 */
#include "services/privacy/IpApiInstaller.h"

#include "services/privacy/IpApiConfig.h"
#include "services/privacy/IpApiService.h"
#include "services/privacy/IpApiWaiter.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"

namespace Orvex::Core::Privacy {

void IpApiInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    // When the resource does not load, nothing is bound, and IpApiService falls back on a
    // default-constructed config, whose URL is empty.
    if (auto config = store.LoadResource<IpApiConfig>(m_ipApiConfig)) Container().Bind<IpApiConfig>().FromInstance(std::move(config));
    Container().Bind<IpApiService>().AsSingle();
    Container().Bind<Modules::Core::Loading::IWaiter>().To<IpApiWaiter>().AsCached();
}

const engine::FieldTable<IpApiInstaller>& IpApiInstaller::Fields()
{
    static const auto table = engine::FieldTable<IpApiInstaller>{}.Add("m_ipApiConfig", &IpApiInstaller::m_ipApiConfig);
    return table;
}

} // namespace Orvex::Core::Privacy
