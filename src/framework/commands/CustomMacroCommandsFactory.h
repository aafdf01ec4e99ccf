#pragma once

#include "MacroCommand.h"
#include "MacroCommandType.h"
#include "ParallelCommand.h"
#include "SequenceCommand.h"

#include <memory>

namespace Modules::Core::Modules::Scripts::Commands {

// Makes the composite command of a kind from the container's command factories.
class CustomMacroCommandsFactory {
public:
    CustomMacroCommandsFactory(SequenceCommand::Factory& sequenceFactory, ParallelCommand::Factory& parallelFactory);

    // None for a kind it does not know.
    std::shared_ptr<MacroCommand> Create(MacroCommandType commandType);

private:
    SequenceCommand::Factory& sequenceCommandFactory;
    ParallelCommand::Factory& parallelCommandFactory;
};

} // namespace Modules::Core::Modules::Scripts::Commands
