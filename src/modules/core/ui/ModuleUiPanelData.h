#pragma once

#include "modules/core/Module.h"

#include "framework/ui/UIPanelData.h"

#include "engine/core/Object.h"

namespace Orvex::Modules::Core::UI {

// What a module's start panel is shown with: the module it belongs to.
class ModuleUiPanelData : public Orvex::Core::UI::UIPanelData {
public:
    explicit ModuleUiPanelData(Core::Module& module)
        : m_moduleBase(&module)
    {
    }

    // None once the module is gone.
    Core::Module* ModuleBase() const { return m_moduleBase.Get(); }

private:
    engine::Ref<Core::Module> m_moduleBase;
};

} // namespace Orvex::Modules::Core::UI
