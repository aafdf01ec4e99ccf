#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/di/Installer.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <vector>

namespace Orvex::Modules::Core::Loading {

// An installer asset that binds a list of config assets into the application-wide container.
class ConfigsInstaller : public engine::Installer {
public:
    static constexpr const char* ResourceName = "ConfigsInstaller";
    using Configs = std::vector<std::shared_ptr<Orvex::Core::Configs::IConfigAsset>>;

    // Each config under its own class and interfaces, queued for injection; none are skipped.
    static void InstallBindings(engine::DiContainer& container, const Configs& configs);

    void InstallBindings() override;

    static const engine::FieldTable<ConfigsInstaller>& Fields();

protected:
    Configs m_configs;
};

} // namespace Orvex::Modules::Core::Loading
