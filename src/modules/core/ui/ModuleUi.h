#pragma once

#include "modules/core/Module.h"
#include "modules/core/ui/DependedUi.h"
#include "modules/core/ui/ModuleUiPanelDataOf.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// The UI part of a module's logic part: it makes the module dependent, loads its start panel
// when the module starts loading and completes the module's load when the panel has loaded,
// and shows and hides with the module.
template <class TModule>
class ModuleUi : public DependedUi<TModule, Core::Module> {
public:
    TModule* Module() const { return this->DependObject(); }

protected:
    void OnInit() override
    {
        DependedUi<TModule, Core::Module>::OnInit();
        TModule* module = Module();
        if (!module) return;
        // Filed under Inactive: they last as long as the part.
        this->Subscribe(module->LoadingAssets(), [this](bool isLoading) { OnLoading(isLoading); });
        this->Subscribe(module->IsShowed(), [this](bool isShowed) { this->OnShowed(isShowed); });
        module->SetDependent(true);
    }

    // The start panel is loaded once in the part's life.
    void OnLoading(bool isLoading)
    {
        if (isLoading && !this->LoadingAssets().Value()) this->LoadAssets(nullptr, {});
    }

    void OnUILoaded(bool result) override
    {
        DependedUi<TModule, Core::Module>::OnUILoaded(result);
        if (TModule* module = Module()) module->OnAssetsLoaded(result);
    }
    void OnUIShowed() override
    {
        DependedUi<TModule, Core::Module>::OnUIShowed();
        if (TModule* module = Module()) module->OnShowed();
    }
    std::shared_ptr<Orvex::Core::UI::UIPanelData> CreatePanelData() override
    {
        TModule* module = Module();
        if (!module) return DependedUi<TModule, Core::Module>::CreatePanelData();
        return std::make_shared<ModuleUiPanelDataOf<TModule>>(*module);
    }
};

} // namespace Orvex::Modules::Core::UI
