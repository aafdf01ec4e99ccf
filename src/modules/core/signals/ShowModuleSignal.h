#pragma once

#include <memory>
#include <string>

namespace Orvex::Modules::Core {

class ShowModuleOperation;

// Fired as a module show is asked for, before the show starts.
struct ShowModuleSignal {
    std::shared_ptr<ShowModuleOperation> Operation;
    std::string ModuleName;
};

} // namespace Orvex::Modules::Core
