/*
 * Loads the template named by m_prefab from the asset store and binds AppsFlyerManager to it. The
 * name comes in through the field table, which is built once and shared, so it must be filled
 * before InstallBindings runs.
 */
#include "services/attribution/AppsflyerInstaller.h"

#include "services/attribution/AppsFlyerManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"

namespace Orvex::Core::Attribution {

void AppsflyerInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    BindPrefab<AppsFlyerManager>(store.LoadResource<engine::Template>(m_prefab));
}

const engine::FieldTable<AppsflyerInstaller>& AppsflyerInstaller::Fields()
{
    static const auto table = engine::FieldTable<AppsflyerInstaller>{}.Add("m_prefab", &AppsflyerInstaller::m_prefab);
    return table;
}

} // namespace Orvex::Core::Attribution
