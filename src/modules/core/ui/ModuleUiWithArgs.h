#pragma once

#include "modules/core/ui/ModuleUi.h"
#include "modules/core/ui/ModuleWithArgsUiPanelData.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// The UI part of a module shown with arguments; its panel reads them through its data.
template <class TModule, class TShowArgs>
class ModuleUiWithArgs : public ModuleUi<TModule> {
public:
    // None while the module is hidden.
    std::shared_ptr<TShowArgs> Args() const
    {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }

protected:
    std::shared_ptr<Orvex::Core::UI::UIPanelData> CreatePanelData() override
    {
        TModule* module = this->Module();
        if (!module) return ModuleUi<TModule>::CreatePanelData();
        return std::make_shared<ModuleWithArgsUiPanelData<TModule, TShowArgs>>(*module);
    }
};

} // namespace Orvex::Modules::Core::UI
