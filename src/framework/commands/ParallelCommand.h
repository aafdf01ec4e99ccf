#pragma once

#include "MacroCommand.h"

#include "engine/di/Factory.h"

#include <vector>

namespace Modules::Core::Modules::Scripts::Commands {

// Runs all children at once. It succeeds when every child has; the first failure reports
// failure at once while the others keep running, and every later failure reports it again.
class ParallelCommand : public MacroCommand {
public:
    class Factory : public engine::Factory<ParallelCommand> {};

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    struct Running {
        std::shared_ptr<ICommand> command;
        ICommand::Subscription subscription = 0;
    };

    void OnCommandCompleted(ICommand& command, bool result);

    // The children still running (and any that failed).
    std::vector<Running> commands;
};

} // namespace Modules::Core::Modules::Scripts::Commands
