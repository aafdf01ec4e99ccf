#pragma once

#include "modules/core/ui/ModuleUiPanelDataOf.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// Panel data that reads its module's show arguments when asked, so they are never stale.
template <class TModule, class TModuleArgs>
class ModuleWithArgsUiPanelData : public ModuleUiPanelDataOf<TModule> {
public:
    using ModuleUiPanelDataOf<TModule>::ModuleUiPanelDataOf;

    // None while the module is hidden or gone.
    std::shared_ptr<TModuleArgs> Args() const
    {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

} // namespace Orvex::Modules::Core::UI
