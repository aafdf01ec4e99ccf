#pragma once

#include "modules/core/loading/LoadingModuleConfig.h"

#include "framework/loading/IOrder.h"

#include "engine/di/Installer.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ProjectContext;
}

namespace Orvex::Modules::Core::Loading {

// Every module's loading config and the main module shown at the end of start-up: a built-in
// resource placed among the application-wide installers before the project's own.
class LoaderConfigs : public engine::Installer, public virtual Orvex::Core::IOrder {
public:
    static constexpr const char* ResourceName = "LoaderConfigs";

    // The asset from the built-in resources, read at once; nullptr (after logging) when missing.
    static std::shared_ptr<LoaderConfigs> Load();
    // Before the application-wide context installs, puts this asset and "ConfigsInstaller" among its configuration installers.
    static void ProjectContextRegistration();
    static void OnPreInstallProjectContext(engine::ProjectContext& context);

    int Order() const override { return -50; }
    void InstallBindings() override;

    // nullptr when no config has the main module's name.
    const LoadingModuleConfig* MainModuleConfig() const;
    const std::vector<std::shared_ptr<LoadingModuleConfig>>& Configs() const { return m_configs; }

    static const engine::FieldTable<LoaderConfigs>& Fields();

private:
    // A name among the configs: one asset file cannot point at another's entries.
    std::string m_mainModuleConfig;
    std::vector<std::shared_ptr<LoadingModuleConfig>> m_configs;
};

} // namespace Orvex::Modules::Core::Loading
