#pragma once

#include "modules/core/ui/ModuleWithArgsUiPanelData.h"
#include "modules/core/ui/UiPanelWithArgsOf.h"

namespace Orvex::Modules::Core::UI {

// A module's panel shown with the data its ModuleUiWithArgs makes.
template <class TModule, class TModuleArgs>
class UiPanelWithArgs : public UiPanelWithArgsOf<ModuleWithArgsUiPanelData<TModule, TModuleArgs>, TModule, TModuleArgs> {
protected:
    UiPanelWithArgs() = default;
};

} // namespace Orvex::Modules::Core::UI
