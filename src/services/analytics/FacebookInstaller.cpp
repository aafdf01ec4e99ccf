/*
 * Loads the template named by m_prefab from the asset store and binds a FacebookManager from it.
 * Fields lists m_prefab for serialization, and the name must be filled in before InstallBindings
 * runs.
 */
#include "services/analytics/FacebookInstaller.h"

#include "services/analytics/FacebookManager.h"

#include "engine/assets/AssetStore.h"

namespace Orvex::Core::Analytics {

void FacebookInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    BindPrefab<FacebookManager>(store.LoadResource<engine::Template>(m_prefab));
}

const engine::FieldTable<FacebookInstaller>& FacebookInstaller::Fields()
{
    static const auto table = engine::FieldTable<FacebookInstaller>{}.Add("m_prefab", &FacebookInstaller::m_prefab);
    return table;
}

} // namespace Orvex::Core::Analytics
