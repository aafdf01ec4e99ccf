#pragma once

#include "modules/core/ModuleView.h"

#include <memory>

namespace Orvex::Modules::Core {

// A view that reads its module's current show arguments.
template <class TModule, class TShowArgs>
class ModuleViewWithArgs : public ModuleView<TModule> {
public:
    // None while the module is hidden or gone.
    std::shared_ptr<TShowArgs> Args() const
    {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

} // namespace Orvex::Modules::Core
