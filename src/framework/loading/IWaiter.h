#pragma once

#include "framework/commands/AbstractCommand.h"
#include "framework/loading/IOrder.h"

#include <memory>

namespace Orvex::Modules::Core::Loading {

// One ordered start-up step.
class IWaiter : public virtual Orvex::Core::IOrder {
public:
    // The command that performs this step; none when there is nothing to do.
    virtual std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetWaiter() = 0;
};

} // namespace Orvex::Modules::Core::Loading
