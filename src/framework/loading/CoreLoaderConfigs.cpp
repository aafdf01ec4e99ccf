/*
 * Loads the boot configuration asset by its resource name, binds the loaded object itself in the
 * container, and turns the installer names it holds into templates. Those names reach the object
 * through the field table, so templates are only found on a configuration that came from the
 * asset.
 */
#include "framework/loading/CoreLoaderConfigs.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

namespace Orvex::Modules::Core::Loading {

std::shared_ptr<CoreLoaderConfigs> CoreLoaderConfigs::Load()
{
    return engine::Engine::Current().Extension<engine::AssetStore>().LoadResource<CoreLoaderConfigs>(ResourceName);
}

void CoreLoaderConfigs::InstallBindings()
{
    Container().Bind<CoreLoaderConfigs>().FromInstance(this);
}

std::vector<std::shared_ptr<engine::Template>> CoreLoaderConfigs::PrefabInstallers() const
{
    auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    std::vector<std::shared_ptr<engine::Template>> templates;
    // A name that yields no template is skipped, so the result can be shorter than the list; the
    // others keep their order.
    for (const std::string& name : m_prefabInstallers)
        if (auto installer = store.LoadResource<engine::Template>(name)) templates.push_back(std::move(installer));
    return templates;
}

const engine::FieldTable<CoreLoaderConfigs>& CoreLoaderConfigs::Fields()
{
    static const auto table = engine::FieldTable<CoreLoaderConfigs>{}.Add("m_prefabInstallers", &CoreLoaderConfigs::m_prefabInstallers);
    return table;
}

} // namespace Orvex::Modules::Core::Loading
