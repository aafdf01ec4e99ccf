#pragma once

#include "AbstractCommand.h"

#include <memory>

namespace Modules::Core::Modules::Scripts::Commands {

using Orvex::Core::Commands::AbstractCommand;
using Orvex::Core::Commands::ICommand;

// A command made of children, which are added before Execute.
class MacroCommand : public AbstractCommand {
public:
    virtual void Add(std::shared_ptr<ICommand> command) = 0;
};

} // namespace Modules::Core::Modules::Scripts::Commands
