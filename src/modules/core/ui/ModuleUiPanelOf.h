#pragma once

#include "framework/ui/UiPanelOf.h"

namespace Orvex::Modules::Core::UI {

// A panel that displays a module, reached through its data (a ModuleUiPanelDataOf<TModule>
// or a record derived from it).
template <class TUiPanelData, class TModule>
class ModuleUiPanelOf : public Orvex::Core::UI::UiPanelOf<TUiPanelData> {
public:
    // None before the panel has its data, and once the module is gone.
    TModule* Module() const
    {
        const auto& data = this->Data();
        return data ? data->Module() : nullptr;
    }

protected:
    ModuleUiPanelOf() = default;
};

} // namespace Orvex::Modules::Core::UI
