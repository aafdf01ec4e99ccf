#pragma once

#include "modules/core/ui/ModuleUiPanelDataOf.h"
#include "modules/core/ui/ModuleUiPanelOf.h"

namespace Orvex::Modules::Core::UI {

// A module's panel shown with the data its ModuleUi makes.
template <class TModule>
class ModuleUiPanel : public ModuleUiPanelOf<ModuleUiPanelDataOf<TModule>, TModule> {
protected:
    ModuleUiPanel() = default;
};

} // namespace Orvex::Modules::Core::UI
