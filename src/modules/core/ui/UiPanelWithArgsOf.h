#pragma once

#include "modules/core/ui/ModuleUiPanelOf.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// A module's panel that reads the module's show arguments through its data.
template <class TUiPanelData, class TModule, class TModuleArgs>
class UiPanelWithArgsOf : public ModuleUiPanelOf<TUiPanelData, TModule> {
public:
    // The module's current arguments; none while it is hidden.
    std::shared_ptr<TModuleArgs> Args() const
    {
        const auto& data = this->Data();
        return data ? data->Args() : nullptr;
    }

protected:
    UiPanelWithArgsOf() = default;
};

} // namespace Orvex::Modules::Core::UI
