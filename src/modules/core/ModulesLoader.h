#pragma once

#include "modules/core/loading/LoadModuleByConfigCommand.h"

#include "framework/commands/ICommand.h"
#include "framework/commands/MacroCommandsFactory.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DiContainer;
class Injector;
} // namespace engine

namespace Orvex::Modules::Core {

class Module;

namespace Loading {
class LoaderConfigs;
class LoadingModuleConfig;
} // namespace Loading

// Turns loading configs into load commands, and unloads the modules whose config says so.
class ModulesLoader {
public:
    using LoadedCallback = std::function<void(const Loading::LoadingModuleConfig*)>;

    void Inject(engine::Injector& injector);

    // The one config of that name; nullptr when there is none, or (after logging) several.
    Loading::LoadingModuleConfig* GetLoadModuleConfig(std::string_view name) const;
    // Loads the named module whatever its mode. The callback, if any, runs at the end of the
    // frame after the load has completed. A name without config fails the command. A module asked
    // for again while it loads waits for that same load, so a double tap makes one instance.
    std::shared_ptr<Orvex::Core::Commands::ICommand> GetModuleLoader(std::string_view name, LoadedCallback callback = {});
    // Every data model (the player profile first), then every module config in list order; with
    // onStart only the modules marked to load on start. The sequence stops at the first failure.
    std::shared_ptr<Orvex::Core::Commands::ICommand> GetModulesLoader(bool onStart);
    // For a config that unloads on hide: destroys the module's template instance and releases the
    // template, then unloads the config's scenes.
    void TryUnloadModule(Module& module);

private:
    struct ModuleLoad {
        std::shared_ptr<Orvex::Core::Commands::ICommand> command;
        std::vector<std::function<void(bool)>> waiters;
    };

    void JoinLoad(Loading::LoadingModuleConfig& config, std::function<void(bool)> complete);

    std::map<std::string, std::shared_ptr<ModuleLoad>, std::less<>> m_loads;
    engine::DiContainer* m_container = nullptr;
    Loading::LoaderConfigs* m_loaderConfigs = nullptr;
    ::Modules::Core::Modules::Scripts::Commands::MacroCommandsFactory* m_macroCommandsFactory = nullptr;
    Loading::LoadModuleByConfigCommand::Factory* m_loadModuleByConfigCommandFactory = nullptr;
};

} // namespace Orvex::Modules::Core
