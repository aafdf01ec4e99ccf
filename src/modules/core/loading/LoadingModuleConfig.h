#pragma once

#include "modules/core/BaseModule.h"
#include "modules/core/ModuleShowValidator.h"
#include "modules/core/references/ModuleAssetReference.h"
#include "modules/core/loading/SceneLoadingSettings.h"
#include "modules/core/loading/ScriptableModuleInstaller.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class Injector;
} // namespace engine

namespace Orvex::Modules::Core::Loading {

// How one module is loaded: its name (the class name of its logic part), when it loads and
// unloads, where its parts come from (a template, else a list of scenes), who may show it, and
// what it binds into the application-wide container at start-up.
class LoadingModuleConfig {
public:
    enum class Mode : int {
        None = 0,
        LoadOnStart = 2,
        UnloadOnHide = 4,
        All = 6,
    };

    virtual ~LoadingModuleConfig() = default;

    // The container injects the config; its validator is injected from the same container.
    void Inject(engine::Injector& injector);
    virtual void Init(engine::DiContainer& container);

    void InstallConfigs(engine::DiContainer& container) const;
    void InstallBindings(engine::DiContainer& container) const;
    bool IsCanShow(const std::shared_ptr<BaseModule::AbstractArgs>& args) const;

    const std::string& Name() const { return m_name; }
    Mode LoadMode() const { return m_loadMode; }
    virtual const std::vector<SceneLoadingSettings>& Scenes() const { return m_scenes; }
    const ModuleAssetReference& ModuleRef() const { return m_moduleRef; }
    ModuleAssetReference& ModuleRef() { return m_moduleRef; }
    bool LoadOnStart() const { return Has(Mode::LoadOnStart); }
    bool UnloadOnHide() const { return Has(Mode::UnloadOnHide); }
    bool IsAssetRefValid() const { return m_moduleRef.IsValid(); }

    static const engine::FieldTable<LoadingModuleConfig>& Fields();

private:
    bool Has(Mode flag) const { return (static_cast<int>(m_loadMode) & static_cast<int>(flag)) != 0; }

    std::shared_ptr<ModuleShowValidator> m_validator;
    std::shared_ptr<ScriptableModuleInstaller> m_installer;
    std::vector<std::shared_ptr<Orvex::Core::Configs::IConfigAsset>> m_configs;
    std::string m_name = "ModuleName";
    Mode m_loadMode = Mode::UnloadOnHide;
    std::vector<SceneLoadingSettings> m_scenes;
    ModuleAssetReference m_moduleRef;
};

} // namespace Orvex::Modules::Core::Loading
