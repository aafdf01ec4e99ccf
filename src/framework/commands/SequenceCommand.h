#pragma once

#include "MacroCommand.h"

#include "engine/di/Factory.h"

#include <deque>

namespace Modules::Core::Modules::Scripts::Commands {

// Runs its children one after another; the first failure ends it, leaving the rest queued, so
// executing it again resumes with them.
class SequenceCommand : public MacroCommand {
public:
    class Factory : public engine::Factory<SequenceCommand> {};

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    void RunNextCommand();
    void OnCommandCompleted(ICommand& command, bool result);

    std::deque<std::shared_ptr<ICommand>> _commands;
    std::shared_ptr<ICommand> m_running;
    ICommand::Subscription m_runningSubscription = 0;
};

} // namespace Modules::Core::Modules::Scripts::Commands
