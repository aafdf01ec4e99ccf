/*
 * Runs the menu's buttons and times its coin counter against the curtain. The start listener is
 * added once in Awake, while the shop listener lives from ShowPanel to HidePanel and is removed by
 * its stored id. ShowPanel either brings the counter up at once or, under a shown curtain, leaves
 * that to OnTransactOpenAnimationFinished. That wait is held in m_waitedCurtain and
 * m_curtainHandler, which the handler, HidePanel and OnDestroy release through
 * UnsubscribeFromCurtain.
 */
#include "game/ui/CustomMenuPanel.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/IStateComplete.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/TransactPanel.h"
#include "tools/EngineExtensions.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "modules/core/ModulesController.h"

#include "engine/assets/RefCodec.h"
#include "engine/di/Injector.h"

namespace Game::UI {

const engine::FieldTable<CustomMenuPanel>& CustomMenuPanel::Fields()
{
    static const auto table = engine::FieldTable<CustomMenuPanel>{Orvex::Core::UI::UIPanel::Fields()}
                                  .Add("m_shopButtonWidget", &CustomMenuPanel::m_shopButtonWidget)
                                  .Add("m_startButtonWidget", &CustomMenuPanel::m_startButtonWidget);
    return table;
}

void CustomMenuPanel::Inject(engine::Injector& injector)
{
    UiPanelOf::Inject(injector);
    injector.Get(m_stateComplete);
    injector.Get(m_modulesController);
    injector.Get(m_gameCoreConfig);
}

void CustomMenuPanel::Awake()
{
    UiPanelOf::Awake();
    // The template's binding of the start button.
    if (engine::Button* start = m_startButtonWidget.Get()) start->OnClick().AddListener([this] { OnStartGame(); });
}

void CustomMenuPanel::OnDestroy()
{
    // The curtain's handler captures this, so a menu destroyed during the wait has to take it off,
    // or a later opening would call into a dead panel.
    UnsubscribeFromCurtain();
    UiPanelOf::OnDestroy();
}

void CustomMenuPanel::ShowPanel(bool showInstance)
{
    UiPanelOf::ShowPanel(showInstance);
    EnableAllButtons();
    if (ButtonWidget* shop = m_shopButtonWidget.Get()) m_shopClickListener = shop->AddListener([this] { OnShopButtonClicked(); });
    m_isShowRateUs = false;

    Orvex::Core::UI::UIManager* manager = UiManager();
    if (!manager) return;
    // The manager's answer alone is not enough: the curtain's own IsShow turns true when a close
    // animation ends and false again when the next open animation ends.
    if (manager->IsShow(Game::UIPanels::TransactPanel)) {
        auto* curtain = manager->TryGetPanel<TransactPanel>(Game::UIPanels::TransactPanel);
        if (curtain && curtain->IsShow()) {
            // A second show during a wait drops the first handler here, so one opening does not
            // run it twice.
            UnsubscribeFromCurtain();
            m_waitedCurtain = curtain;
            m_curtainHandler = curtain->EventOpenAnimationFinished.Add([this](TransactPanel& panel) { OnTransactOpenAnimationFinished(panel); });
            return;
        }
    }
    ShowCoinsPanel();
    TryShowRateUs();
}

void CustomMenuPanel::HidePanel(bool hideInstance)
{
    UiPanelOf::HidePanel(hideInstance);
    // A menu on its way out must not bring up the coin counter over what comes next.
    UnsubscribeFromCurtain();
    if (engine::Button* start = m_startButtonWidget.Get()) Orvex::TechArt::Tools::Extensions::EngineExtensions::SetActive(*start, false);
    if (ButtonWidget* shop = m_shopButtonWidget.Get()) {
        shop->HideWidget(true);
        shop->SetActive(false);
        shop->RemoveListener(m_shopClickListener);
    }
    m_shopClickListener = 0;
}

void CustomMenuPanel::OnTransactOpenAnimationFinished(TransactPanel&)
{
    // Taken off first, so the wait is one-shot and later openings of the curtain leave the menu
    // alone.
    UnsubscribeFromCurtain();
    TryShowRateUs();
    ShowCoinsPanel();
}

void CustomMenuPanel::UnsubscribeFromCurtain()
{
    // Can be called with no wait running: a null curtain skips Remove and the fields are just
    // cleared again.
    if (TransactPanel* curtain = m_waitedCurtain.Get()) curtain->EventOpenAnimationFinished.Remove(m_curtainHandler);
    m_waitedCurtain = nullptr;
    m_curtainHandler = 0;
}

void CustomMenuPanel::ShowCoinsPanel()
{
    Orvex::Core::UI::UIManager* manager = UiManager();
    if (manager && !manager->IsShow(Game::UIPanels::CoinsPanel)) manager->ShowPanel(Game::UIPanels::CoinsPanel);
}

void CustomMenuPanel::TryShowRateUs()
{
    if (m_isShowRateUs && Data() && Data()->LevelCompleted && m_gameCoreConfig && m_gameCoreConfig->ShowRateUs && m_modulesController)
        m_modulesController->TryShowModule(MenuPanel::RateUsModule);
}

void CustomMenuPanel::OnStartGame()
{
    engine::Button* start = m_startButtonWidget.Get();
    if (!start || !start->Interactable()) return;
    // Locked before the state completes, so a start press arriving during OnStateComplete fails
    // the Interactable check above.
    DisableAllButtons();
    if (m_stateComplete) m_stateComplete->OnStateComplete();
}

void CustomMenuPanel::OnShopButtonClicked()
{
    ButtonWidget* shop = m_shopButtonWidget.Get();
    if (shop && shop->IsInteractable()) DisableAllButtons();
}

void CustomMenuPanel::OnFortuneWheelButtonClicked()
{
    DisableAllButtons();
}

void CustomMenuPanel::OnGameEventClick()
{
    // The start button stands for the whole menu's lock here, as DisableAllButtons switches it
    // together with the shop; without a start button nothing is disabled.
    engine::Button* start = m_startButtonWidget.Get();
    if (start && start->Interactable()) DisableAllButtons();
}

void CustomMenuPanel::DisableAllButtons()
{
    if (ButtonWidget* shop = m_shopButtonWidget.Get()) shop->SetInteractable(false);
    if (engine::Button* start = m_startButtonWidget.Get()) start->SetInteractable(false);
}

void CustomMenuPanel::EnableAllButtons()
{
    if (ButtonWidget* shop = m_shopButtonWidget.Get()) {
        shop->SetInteractable(true);
        shop->ShowWidget(nullptr, false);
    }
    if (engine::Button* start = m_startButtonWidget.Get()) start->SetInteractable(true);
}

} // namespace Game::UI
