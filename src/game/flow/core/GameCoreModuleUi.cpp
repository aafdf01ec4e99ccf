/*
 * Ties panels to the game loop: handlers on the state-enter event show the in-game panel on a
 * level or sub-level start and hide it on a fail or a completion. A level start waits in a routine
 * for the old panel to go, while a sub-level start shows the panel only if it is not up. OnDeInit
 * undoes what OnInit set up, and both tolerate a missing UI or state manager.
 */
#include "game/flow/core/GameCoreModuleUi.h"

#include "game/flow/StateManagerProxy.h"
#include "game/flow/states/CustomLevelCompleteState.h"
#include "game/flow/states/CustomLevelFailState.h"
#include "game/flow/states/CustomLevelStartState.h"
#include "game/flow/states/CustomSubLevelStartState.h"
#include "game/ui/TransactPanel.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void GameCoreModuleUi::OnInject(engine::Injector& injector)
{
    ModuleUi::OnInject(injector);
    injector.Get(m_stateManager);
    injector.Get(m_uiManager);
}

void GameCoreModuleUi::OnInit()
{
    ModuleUi::OnInit();
    // Only created here: the first level's controller moves it.
    if (m_uiManager) m_uiManager->ShowPanel(Game::UIPanels::TransactPanel, std::make_shared<Game::UI::TransactData>(true));
    if (!m_stateManager) return;
    BaseGameStateEvent& entered = m_stateManager->StateEnterSubscribers();
    // The handlers capture this, so each id is kept for OnDeInit to unsubscribe with.
    m_levelStartHandler = entered.Subscribe<CustomLevelStartState>([this](BaseGameState&) { OnLevelStart(); });
    m_levelFailHandler = entered.Subscribe<CustomLevelFailState>([this](BaseGameState&) { HideGamePanel(); });
    m_levelCompleteHandler = entered.Subscribe<CustomLevelCompleteState>([this](BaseGameState&) { HideGamePanel(); });
    m_subLevelStartHandler = entered.Subscribe<CustomSubLevelStartState>([this](BaseGameState&) { OnSubLevelStart(); });
}

void GameCoreModuleUi::OnDeInit()
{
    if (m_uiManager) m_uiManager->HidePanel(Game::UIPanels::TransactPanel);
    if (m_stateManager) {
        BaseGameStateEvent& entered = m_stateManager->StateEnterSubscribers();
        entered.Unsubscribe<CustomLevelStartState>(m_levelStartHandler);
        entered.Unsubscribe<CustomLevelFailState>(m_levelFailHandler);
        entered.Unsubscribe<CustomLevelCompleteState>(m_levelCompleteHandler);
        entered.Unsubscribe<CustomSubLevelStartState>(m_subLevelStartHandler);
    }
    // A routine left waiting would wake on a later frame and show the panel after the module has
    // shut down.
    StopRoutine(m_showGamePanel);
    ModuleUi::OnDeInit();
}

void GameCoreModuleUi::OnLevelStart()
{
    // A level start that comes while an earlier one still waits replaces that wait, so there is
    // one pending show at a time.
    StopRoutine(m_showGamePanel);
    m_showGamePanel = StartRoutine(ShowGamePanelAfterHide());
}

engine::Routine GameCoreModuleUi::ShowGamePanelAfterHide()
{
    while (m_uiManager && m_uiManager->IsShow(Game::UIPanels::GamePanel)) co_await engine::NextFrame{};
    if (m_uiManager) m_uiManager->ShowPanel(Game::UIPanels::GamePanel);
    m_showGamePanel = {};
}

void GameCoreModuleUi::OnSubLevelStart()
{
    if (m_uiManager && !m_uiManager->IsShow(Game::UIPanels::GamePanel)) m_uiManager->ShowPanel(Game::UIPanels::GamePanel);
}

void GameCoreModuleUi::HideGamePanel()
{
    if (m_uiManager) m_uiManager->HidePanel(Game::UIPanels::GamePanel);
}

} // namespace Orvex::GameCore
