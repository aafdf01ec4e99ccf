/*
 * Binds lists of config assets into a dependency injection container. The static overload does the
 * work for a list passed in, and the override feeds it this asset's own list and container.
 */
#include "modules/core/loading/ConfigsInstaller.h"

namespace Orvex::Modules::Core::Loading {

void ConfigsInstaller::InstallBindings(engine::DiContainer& container, const Configs& configs)
{
    // An empty entry is passed over, so a list of three with a null in the middle binds two.
    for (const auto& config : configs)
        if (config) config->BindInstance(container, config);
}

void ConfigsInstaller::InstallBindings()
{
    InstallBindings(Container(), m_configs);
}

const engine::FieldTable<ConfigsInstaller>& ConfigsInstaller::Fields()
{
    static const auto table = engine::FieldTable<ConfigsInstaller>{}.Add("m_configs", &ConfigsInstaller::m_configs);
    return table;
}

} // namespace Orvex::Modules::Core::Loading
