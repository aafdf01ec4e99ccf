#pragma once

#include "modules/core/ui/ViewUi.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// A view's UI part that reads the module's show arguments.
template <class TView, class TModule, class TShowArgs>
class ViewUiWithArgs : public ViewUi<TView, TModule> {
public:
    // None while the module is hidden.
    std::shared_ptr<TShowArgs> Args() const
    {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

} // namespace Orvex::Modules::Core::UI
