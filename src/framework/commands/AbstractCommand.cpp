#include "AbstractCommand.h"

namespace Orvex::Core::Commands {

ICommand::Subscription AbstractCommand::AddCompleted(CompletedEvent::Handler handler)
{
    return m_completed.Add(std::move(handler));
}

void AbstractCommand::RemoveCompleted(Subscription subscription)
{
    m_completed.Remove(subscription);
}

void AbstractCommand::OnCompleted(bool result)
{
    m_isCompleted = true;
    // A handler may drop the last owner of this command; keep it alive until the raise ends.
    const std::shared_ptr<AbstractCommand> keepAlive = weak_from_this().lock();
    m_completed.Raise(*this, result);
}

} // namespace Orvex::Core::Commands
