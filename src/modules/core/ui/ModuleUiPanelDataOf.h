#pragma once

#include "modules/core/ui/ModuleUiPanelData.h"

namespace Orvex::Modules::Core::UI {

// The panel data of one module class.
template <class TModule>
class ModuleUiPanelDataOf : public ModuleUiPanelData {
public:
    explicit ModuleUiPanelDataOf(TModule& module)
        : ModuleUiPanelData(module)
        , m_module(&module)
    {
    }

    TModule* Module() const { return m_module.Get(); }

private:
    engine::Ref<TModule> m_module;
};

} // namespace Orvex::Modules::Core::UI
