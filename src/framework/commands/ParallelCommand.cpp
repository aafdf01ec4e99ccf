/*
 * Starts the children in the order they were added and takes each one off the list when it reports
 * success, so an emptied list means the whole command succeeded. Completion arrives through a
 * subscription and may come while the start loop is still running or long after it.
 */
#include "ParallelCommand.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Modules::Core::Modules::Scripts::Commands {

void ParallelCommand::Add(std::shared_ptr<ICommand> command)
{
    commands.push_back({std::move(command), 0});
}

void ParallelCommand::Execute()
{
    if (commands.empty()) {
        OnCompleted(true);
        return;
    }
    // Children that complete inside Execute change the list; walk a copy.
    std::vector<std::shared_ptr<ICommand>> children;
    children.reserve(commands.size());
    for (const Running& running : commands) children.push_back(running.command);
    for (const std::shared_ptr<ICommand>& child : children) {
        // Looked up afresh for each child, because completions of earlier ones erase entries and
        // invalidate iterators.
        const auto found = std::find_if(commands.begin(), commands.end(), [&](const Running& r) { return r.command == child; });
        if (found == commands.end()) continue;
        // Subscribe before Execute, or a child that completes at once would go unnoticed and never
        // leave the list.
        found->subscription = child->AddCompleted([this](ICommand& command, bool result) { OnCommandCompleted(command, result); });
        child->Execute();
    }
}

void ParallelCommand::OnCommandCompleted(ICommand& command, bool result)
{
    const auto found = std::find_if(commands.begin(), commands.end(), [&](const Running& r) { return r.command.get() == &command; });
    if (found == commands.end()) return;
    command.RemoveCompleted(found->subscription);
    if (result) {
        const std::shared_ptr<ICommand> finished = found->command; // alive until its raise returns
        commands.erase(found);
        if (commands.empty()) OnCompleted(true);
        return;
    }
    // The failed entry stays in the list, so the others cannot empty it and report success
    // afterwards: if one of three children fails and two succeed, one entry remains and only false
    // is raised.
    engine::Log::Error("Error on execute command {0}. Parallel command failed.", engine::FullTypeNameOf(command));
    OnCompleted(false);
}

} // namespace Modules::Core::Modules::Scripts::Commands
