#include "ActionCommand.h"

namespace Orvex::Core::Commands::custom {

ActionCommand::ActionCommand(Action action)
    : m_action(std::move(action))
{
}

void ActionCommand::Execute()
{
    if (!m_action) return;
    const std::weak_ptr<AbstractCommand> self = weak_from_this();
    const bool shared = !self.expired();
    m_action([this, self, shared](bool result) {
        // A callback kept past the life of its command completes nothing.
        if (shared && self.expired()) return;
        OnCompleted(result);
    });
}

} // namespace Orvex::Core::Commands::custom
