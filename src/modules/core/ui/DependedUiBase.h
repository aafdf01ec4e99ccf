#pragma once

#include "modules/core/BaseModule.h"
#include "modules/core/references/PanelAssetReference.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelData.h"

#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <memory>

namespace Orvex::Modules::Core::UI {

// The UI part of a module: loads its start panel while the module loads, shows it while the
// module is shown. Without a start panel it loads at once and shows nothing.
class DependedUiBase : public BaseModule {
public:
    static const engine::FieldTable<DependedUiBase>& Fields();

    engine::TypeId BaseClass() const override { return engine::TypeId::Of<DependedUiBase>(); }

    const Loading::PanelAssetReference& StartPanelRef() const { return m_startPanelRef; }
    Orvex::Core::UI::UIManager* UiManager() const { return m_uiManager.Get(); }

    using BaseModule::OnShowed;

protected:
    void OnInject(engine::Injector& injector) override;
    void OnLoadAssets() override;
    void OnShow() override;
    void OnHide() override;

    // Follows what it depends on: shows or hides when `isShowed` differs from the part's own state.
    void OnShowed(bool isShowed);

    virtual void OnUILoaded(bool /*result*/) {}
    virtual void OnUIShowed() {}
    virtual std::shared_ptr<Orvex::Core::UI::UIPanelData> CreatePanelData();

    void OnBindingInherited(const PartBinding& /*binding*/) override {}
    PartBinding BindBaseClass(engine::DiContainer& container, std::string_view id) override
    {
        return BindBase<DependedUiBase>(container, id);
    }
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<DependedUiBase>(container); }

private:
    Loading::PanelAssetReference m_startPanelRef;
    engine::Ref<Orvex::Core::UI::UIManager> m_uiManager;
};

} // namespace Orvex::Modules::Core::UI
