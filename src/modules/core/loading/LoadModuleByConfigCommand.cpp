/*
 * Turns one module config into a sequence of load commands and reports the sequence's result as
 * its own. Execute picks the source, a template or a list of scenes, and has the injected
 * factories make the child commands.
 */
#include "modules/core/loading/LoadModuleByConfigCommand.h"

#include "modules/core/loading/LoadingModuleConfig.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::Loading {

using ::Modules::Core::Modules::Scripts::Commands::MacroCommandType;

LoadModuleByConfigCommand::LoadModuleByConfigCommand(LoadingModuleConfig* config, bool onStart)
    : m_config(config)
    , m_onStart(onStart)
{
}

void LoadModuleByConfigCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_macroCommandsFactory);
    injector.Get(m_loadModuleSceneCommandFactory);
    injector.Get(m_loadModulePrefabCommandFactory);
}

void LoadModuleByConfigCommand::Execute()
{
    // Mode values are bit flags: with onStart, a config of mode 4 gives 4 & 2 = 0 and is passed
    // over, while mode 6 gives 2 and loads.
    if (!m_config || (m_onStart && !m_config->LoadOnStart())) {
        OnCompleted(true);
        return;
    }
    auto sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
    // A valid template reference wins: scenes listed in the same config are then ignored.
    if (m_config->IsAssetRefValid()) {
        sequence->Add(m_loadModulePrefabCommandFactory->Create(&m_config->ModuleRef()));
    } else {
        for (const SceneLoadingSettings& scene : m_config->Scenes()) sequence->Add(m_loadModuleSceneCommandFactory->Create(scene));
    }
    // The sequence is ours, so its callback cannot outlive this command.
    m_sequence = sequence;
    // Subscribed before Execute, because a child command can complete inside its own Execute, for
    // instance when a load cannot start.
    sequence->AddCompleted([this](Orvex::Core::Commands::ICommand&, bool result) { OnCompleted(result); });
    sequence->Execute();
}

} // namespace Orvex::Modules::Core::Loading
