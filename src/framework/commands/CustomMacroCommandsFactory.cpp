/*
 * Maps a macro command kind to the matching injected factory and returns a new, still empty
 * composite.
 */
#include "CustomMacroCommandsFactory.h"

namespace Modules::Core::Modules::Scripts::Commands {

// Both factories are kept by reference, so they must outlive this object.
CustomMacroCommandsFactory::CustomMacroCommandsFactory(
    SequenceCommand::Factory& sequenceFactory, ParallelCommand::Factory& parallelFactory)
    : sequenceCommandFactory(sequenceFactory)
    , parallelCommandFactory(parallelFactory)
{
}

std::shared_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType commandType)
{
    switch (commandType) {
    case MacroCommandType::Sequence: return sequenceCommandFactory.Create();
    case MacroCommandType::Parallel: return parallelCommandFactory.Create();
    }
    return nullptr;
}

} // namespace Modules::Core::Modules::Scripts::Commands
