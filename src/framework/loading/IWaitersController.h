/*
 * Lets callers obtain the start-up steps as a single command without depending on the class that
 * assembles them.
 */
#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace Orvex::Modules::Core::Loading {

class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    virtual std::shared_ptr<Orvex::Core::Commands::AbstractCommand> GetWaitersLoader() = 0;
};

} // namespace Orvex::Modules::Core::Loading
