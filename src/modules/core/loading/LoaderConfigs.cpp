/*
 * Puts the module configs into the application-wide container before anything else of the module
 * system runs. ProjectContextRegistration hooks into the project context; the hook adds this asset
 * and the optional ConfigsInstaller to the installers and sorts them. InstallBindings later binds
 * the controller, container and loader, then lets each config contribute, and ends with
 * MetaCoreInstaller.
 */
#include "modules/core/loading/LoaderConfigs.h"

#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"
#include "modules/core/ModulesLoader.h"
#include "modules/core/loading/ConfigsInstaller.h"
#include "modules/core/loading/MetaCoreInstaller.h"

#include "framework/loading/OrderExtension.h"

#include "engine/assets/AssetStore.h"
#include "engine/context/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

namespace Orvex::Modules::Core::Loading {

std::shared_ptr<LoaderConfigs> LoaderConfigs::Load()
{
    return engine::Engine::Current().Extension<engine::AssetStore>().LoadResource<LoaderConfigs>(ResourceName);
}

void LoaderConfigs::ProjectContextRegistration()
{
    // Has to be called before the project context installs, or the hook comes too late to add its
    // installers.
    engine::ProjectContext::AddPreInstallHook(OnPreInstallProjectContext);
}

void LoaderConfigs::OnPreInstallProjectContext(engine::ProjectContext& context)
{
    auto& installers = context.ConfigInstallers();
    // A missing asset leaves the list without it, and the remaining installers still run.
    if (auto configs = Load()) installers.insert(installers.begin(), std::move(configs));
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    // The project's own config list is optional.
    if (store.HasResource(ConfigsInstaller::ResourceName))
        if (auto configsInstaller = store.LoadResource<ConfigsInstaller>(ConfigsInstaller::ResourceName))
            installers.push_back(std::move(configsInstaller));
    // Sorting comes after both insertions, so the final place follows from each installer's order,
    // here -50, and not just from where it was inserted.
    Orvex::Core::OrderExtension::Sort(installers);
}

void LoaderConfigs::InstallBindings()
{
    engine::DiContainer& container = Container();
    container.Bind<LoaderConfigs>().FromInstance(this);
    // One binding names both types, so the Registrator, which knows only IModulesRegistry, reaches
    // the same controller as the code that asks for ModulesController.
    container.Bind<ModulesController, IModulesRegistry>().To<ModulesController>().AsSingle();
    container.Bind<ModulesContainer>().AsSingle();
    container.Bind<ModulesLoader>().AsSingle();
    // Separate passes on purpose: with configs A and B, the assets of A and B are both bound
    // before the installer of A runs, so an installer can count on another module's assets.
    // Entries must not be null, as each pass dereferences them.
    for (const auto& config : m_configs) config->InstallConfigs(container);
    for (const auto& config : m_configs) config->InstallBindings(container);
    for (const auto& config : m_configs) container.QueueForInject(*config);
    container.Install<MetaCoreInstaller>();
}

const LoadingModuleConfig* LoaderConfigs::MainModuleConfig() const
{
    // Names should be unique, since the first match wins and a later config of the same name is
    // never returned.
    for (const auto& config : m_configs)
        if (config->Name() == m_mainModuleConfig) return config.get();
    return nullptr;
}

const engine::FieldTable<LoaderConfigs>& LoaderConfigs::Fields()
{
    static const auto table = engine::FieldTable<LoaderConfigs>{}
                                  .Add("m_mainModuleConfig", &LoaderConfigs::m_mainModuleConfig)
                                  .Add("m_configs", &LoaderConfigs::m_configs);
    return table;
}

} // namespace Orvex::Modules::Core::Loading
