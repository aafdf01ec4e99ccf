/*
 * Gives each module config its part in start-up and its say in whether the module may be shown.
 * LoaderConfigs calls InstallConfigs on every config, then InstallBindings, then queues the config
 * for injection, which passes through Init to the validator. Validator and installer are both
 * optional.
 */
#include "modules/core/loading/LoadingModuleConfig.h"

#include "modules/core/loading/ConfigsInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::Loading {

void LoadingModuleConfig::Inject(engine::Injector& injector)
{
    // Goes through the virtual Init so a derived config can add its own set-up; an override that
    // skips the base version leaves the validator without injection.
    Init(injector.Container());
}

void LoadingModuleConfig::Init(engine::DiContainer& container)
{
    // The validator is a separate object held by the config, so it has to be queued on its own.
    if (m_validator) container.QueueForInject(*m_validator);
}

void LoadingModuleConfig::InstallConfigs(engine::DiContainer& container) const
{
    ConfigsInstaller::InstallBindings(container, m_configs);
}

void LoadingModuleConfig::InstallBindings(engine::DiContainer& container) const
{
    if (m_installer) m_installer->InstallBindings(container);
}

bool LoadingModuleConfig::IsCanShow(const std::shared_ptr<BaseModule::AbstractArgs>& args) const
{
    // Without a validator the module can be shown with whatever arguments are given.
    return !m_validator || m_validator->CanShow(args);
}

const engine::FieldTable<LoadingModuleConfig>& LoadingModuleConfig::Fields()
{
    // Built on the first call and shared from then on. A new field has to be added here as well to
    // be part of the table.
    static const auto table = engine::FieldTable<LoadingModuleConfig>{}
                                  .Add("m_validator", &LoadingModuleConfig::m_validator)
                                  .Add("m_installer", &LoadingModuleConfig::m_installer)
                                  .Add("m_configs", &LoadingModuleConfig::m_configs)
                                  .Add("m_name", &LoadingModuleConfig::m_name)
                                  .Add("m_loadMode", &LoadingModuleConfig::m_loadMode)
                                  .Add("m_scenes", &LoadingModuleConfig::m_scenes)
                                  .Add("m_moduleRef", &LoadingModuleConfig::m_moduleRef);
    return table;
}

} // namespace Orvex::Modules::Core::Loading
