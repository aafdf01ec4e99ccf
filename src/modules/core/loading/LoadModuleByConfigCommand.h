#pragma once

#include "modules/core/loading/LoadModulePrefabCommand.h"
#include "modules/core/loading/LoadModuleSceneCommand.h"

#include "framework/commands/AbstractCommand.h"
#include "framework/commands/MacroCommandsFactory.h"

#include "engine/di/Factory.h"

#include <memory>

namespace Orvex::Modules::Core::Loading {

class LoadingModuleConfig;

// Loads one module as its config says: its template, else its scenes one after another.
class LoadModuleByConfigCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<LoadModuleByConfigCommand, LoadingModuleConfig*, bool> {};

    // With onStart, a config not marked to load on start loads nothing and succeeds.
    LoadModuleByConfigCommand(LoadingModuleConfig* config, bool onStart);

    void Inject(engine::Injector& injector);
    void Execute() override;

private:
    LoadingModuleConfig* m_config;
    bool m_onStart;
    ::Modules::Core::Modules::Scripts::Commands::MacroCommandsFactory* m_macroCommandsFactory = nullptr;
    LoadModuleSceneCommand::Factory* m_loadModuleSceneCommandFactory = nullptr;
    LoadModulePrefabCommand::Factory* m_loadModulePrefabCommandFactory = nullptr;
    std::shared_ptr<Orvex::Core::Commands::ICommand> m_sequence;
};

} // namespace Orvex::Modules::Core::Loading
