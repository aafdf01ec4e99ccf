/*
 * Takes children off the front of a queue one at a time, each success starting the next, until the
 * queue is empty or a child fails.
 */
#include "SequenceCommand.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace Modules::Core::Modules::Scripts::Commands {

void SequenceCommand::Add(std::shared_ptr<ICommand> command)
{
    _commands.push_back(std::move(command));
}

void SequenceCommand::Execute()
{
    RunNextCommand();
}

void SequenceCommand::RunNextCommand()
{
    // Reached for a sequence without children as well as after the last one succeeded; both count
    // as success.
    if (_commands.empty()) {
        OnCompleted(true);
        return;
    }
    m_running = std::move(_commands.front());
    // The child leaves the queue before it runs, so after a failure a new Execute goes on with the
    // one behind it.
    _commands.pop_front();
    m_runningSubscription = m_running->AddCompleted([this](ICommand& command, bool result) { OnCommandCompleted(command, result); });
    // Keep the child alive through its own Execute, which may complete it and start the next.
    const std::shared_ptr<ICommand> child = m_running;
    child->Execute();
}

void SequenceCommand::OnCommandCompleted(ICommand& command, bool result)
{
    command.RemoveCompleted(m_runningSubscription);
    // Cleared before the next child starts, since RunNextCommand fills m_running again and a later
    // reset would drop the new child.
    m_running.reset();
    if (result) {
        RunNextCommand();
        return;
    }
    engine::Log::Error("Error on execute command {0}. Sequence command failed.", engine::FullTypeNameOf(command));
    OnCompleted(false);
}

} // namespace Modules::Core::Modules::Scripts::Commands
