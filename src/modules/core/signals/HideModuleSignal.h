#pragma once

#include <memory>
#include <string>

namespace Orvex::Modules::Core {

class HideModuleOperation;

// Fired as a module hide is asked for, before the hide starts; a listener may chain a show onto it.
struct HideModuleSignal {
    std::shared_ptr<HideModuleOperation> Operation;
    std::string ModuleName;
};

} // namespace Orvex::Modules::Core
