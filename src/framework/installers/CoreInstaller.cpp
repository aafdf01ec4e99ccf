#include "framework/installers/CoreInstaller.h"

#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"

#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

namespace Orvex::Core::Installers {

void CoreInstaller::InstallBindings()
{
    using namespace ::Modules::Core::Modules::Scripts::Commands;
    Container().Bind<engine::SignalBus>().AsSingle();
    Container().Bind<MacroCommandsFactory>().AsSingle();
    Container().Bind<SequenceCommand::Factory>().AsSingle();
    Container().Bind<ParallelCommand::Factory>().AsSingle();
    Container().Bind<Orvex::Core::Commands::custom::ActionCommand::Factory>().AsSingle();
}

} // namespace Orvex::Core::Installers
