#pragma once

#include "modules/core/ModuleViewBase.h"
#include "modules/core/ui/DependedUi.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::UI {

// The UI part of a module's view: it shows and hides with the module, but neither follows its
// loading nor makes it dependent, so its start panel is loaded by its first show.
template <class TView, class TModule>
class ViewUi : public DependedUi<TView, ModuleViewBase> {
public:
    TView* View() const { return this->DependObject(); }
    // The view's module, taken from the container directly: the view may be injected after
    // this part.
    TModule* Module() const { return m_module.Get(); }

protected:
    void OnInject(engine::Injector& injector) override
    {
        DependedUi<TView, ModuleViewBase>::OnInject(injector);
        TModule* module = nullptr;
        injector.Get(module);
        m_module = module;
    }
    void OnInit() override
    {
        DependedUi<TView, ModuleViewBase>::OnInit();
        if (TModule* module = Module()) this->Subscribe(module->IsShowed(), [this](bool isShowed) { this->OnShowed(isShowed); });
    }


private:
    engine::Ref<TModule> m_module;
};

} // namespace Orvex::Modules::Core::UI
