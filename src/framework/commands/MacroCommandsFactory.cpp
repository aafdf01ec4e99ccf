/*
 * Creates composite commands through a delegate that is built only when both the sequence and the
 * parallel factory can be resolved.
 */
#include "MacroCommandsFactory.h"

namespace Modules::Core::Modules::Scripts::Commands {

void MacroCommandsFactory::Inject(engine::Injector& injector)
{
    SequenceCommand::Factory* sequenceFactory = nullptr;
    ParallelCommand::Factory* parallelFactory = nullptr;
    if (injector.Get(sequenceFactory) && injector.Get(parallelFactory))
        m_factory = std::make_unique<CustomMacroCommandsFactory>(*sequenceFactory, *parallelFactory);
}

std::shared_ptr<MacroCommand> MacroCommandsFactory::Create(MacroCommandType commandType)
{
    // Null covers both a call before Inject and an injection that found only one of the two
    // factories, so callers have to check the result.
    return m_factory ? m_factory->Create(commandType) : nullptr;
}

} // namespace Modules::Core::Modules::Scripts::Commands
