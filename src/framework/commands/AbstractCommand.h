/*
 * Keeps the completion flag and event for commands, while subclasses supply Execute and report
 * their outcome through OnCompleted.
 */
#pragma once

#include "ICommand.h"

#include <memory>

namespace Orvex::Core::Commands {

class AbstractCommand : public ICommand, public std::enable_shared_from_this<AbstractCommand> {
public:
    bool IsCompleted() const { return m_isCompleted; }

    Subscription AddCompleted(CompletedEvent::Handler handler) override;
    void RemoveCompleted(Subscription subscription) override;
    void Execute() override = 0;

protected:
    // Each call raises Completed again; there is no guard.
    void OnCompleted(bool result);

private:
    // Set before the handlers run, so they already see the command as completed; nothing here
    // resets it.
    bool m_isCompleted = false;
    CompletedEvent m_completed;
};

} // namespace Orvex::Core::Commands
