#pragma once

#include "AbstractCommand.h"

#include "engine/di/Factory.h"

#include <functional>

namespace Orvex::Core::Commands::custom {

// Wraps a function that is handed a completion callback; each call of the callback completes
// the command with its result.
class ActionCommand : public AbstractCommand {
public:
    using Action = std::function<void(std::function<void(bool)>)>;
    class Factory : public engine::Factory<ActionCommand, Action> {};

    explicit ActionCommand(Action action);

    // Without an action nothing happens and the command never completes.
    void Execute() override;

private:
    Action m_action;
};

} // namespace Orvex::Core::Commands::custom
