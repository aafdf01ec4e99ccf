/*
 * Ties a module part to its start panel: loading the part's assets loads the panel's template, and
 * showing or hiding the part does the same to the panel. The load, show and hide hooks run the
 * base first, then read the panel id afresh. A part without a start panel reports its UI as loaded
 * at once. A missing panel manager fails the load, while show and hide merely leave the panel
 * alone.
 */
#include "modules/core/ui/DependedUiBase.h"

#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::UI {

const engine::FieldTable<DependedUiBase>& DependedUiBase::Fields()
{
    static const auto table = engine::FieldTable<DependedUiBase>{}.Add("m_startPanelRef", &DependedUiBase::m_startPanelRef);
    return table;
}

void DependedUiBase::OnInject(engine::Injector& injector)
{
    BaseModule::OnInject(injector);
    Orvex::Core::UI::UIManager* manager = nullptr;
    injector.Get(manager);
    m_uiManager = manager;
}

void DependedUiBase::OnLoadAssets()
{
    BaseModule::OnLoadAssets();
    const auto panelId = m_startPanelRef.PanelId();
    Orvex::Core::UI::UIManager* manager = UiManager();
    if (!panelId) {
        OnUILoaded(true);
        return;
    }
    if (!manager) {
        engine::Log::Error("{} has no panel manager to load its start panel {}", engine::FullTypeNameOf(*this), *panelId);
        OnUILoaded(false);
        return;
    }
    // The part may be gone by the time the template arrives.
    manager->LoadPanel(*panelId, [self = engine::Ref<DependedUiBase>(this)](bool result) {
        if (DependedUiBase* part = self.Get()) part->OnUILoaded(result);
    });
}

void DependedUiBase::OnShow()
{
    BaseModule::OnShow();
    const auto panelId = m_startPanelRef.PanelId();
    Orvex::Core::UI::UIManager* manager = UiManager();
    // On this path OnUIShowed is not called, as there is no panel whose showing could report it.
    if (!panelId || !manager) return;
    manager->ShowPanel(*panelId, CreatePanelData(), Container(), [self = engine::Ref<DependedUiBase>(this)] {
        if (DependedUiBase* part = self.Get()) part->OnUIShowed();
    });
}

void DependedUiBase::OnHide()
{
    BaseModule::OnHide();
    const auto panelId = m_startPanelRef.PanelId();
    Orvex::Core::UI::UIManager* manager = UiManager();
    if (panelId && manager) manager->HidePanel(*panelId);
}

void DependedUiBase::OnShowed(bool isShowed)
{
    // Acts only on a change: true for a part already shown, or false for one already hidden, stops
    // here.
    if (isShowed == IsShowed().Value()) return;
    if (isShowed) Show({});
    else Hide();
}

std::shared_ptr<Orvex::Core::UI::UIPanelData> DependedUiBase::CreatePanelData()
{
    return std::make_shared<Orvex::Core::UI::UIPanelData>();
}

} // namespace Orvex::Modules::Core::UI
