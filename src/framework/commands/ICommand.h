#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Orvex::Core::Commands {

// Asynchronous work: started once with Execute, it reports its outcome through Completed.
class ICommand {
public:
    using CompletedEvent = engine::Event<ICommand&, bool>;
    using Subscription = CompletedEvent::Id;

    virtual ~ICommand() = default;

    virtual Subscription AddCompleted(CompletedEvent::Handler handler) = 0;
    virtual void RemoveCompleted(Subscription subscription) = 0;
    virtual void Execute() = 0;
};

} // namespace Orvex::Core::Commands
