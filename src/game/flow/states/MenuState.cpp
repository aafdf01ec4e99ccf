/*
 * Opens the menu panel on entry and hides it on exit, with the target level shown behind it if the
 * config says so. With the menu off, entry completes the state at once, and neither the panel nor
 * the level is shown.
 */
#include "game/flow/states/MenuState.h"

#include "game/flow/IGameState.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/states/LevelCompleteState.h"
#include "game/ui/MenuPanelData.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void MenuState::Inject(engine::Injector& injector)
{
    BaseGameState::Inject(injector);
    injector.Get(UiManager);
}

void MenuState::OnEnter()
{
    if (!GameConfig->ShowMenu) {
        OnStateComplete();
        return;
    }
    // The panel is told of a completed level just when PreviewState() gives a LevelCompleteState
    // or a type derived from it; null or another state gives false.
    ShowMenu(dynamic_cast<LevelCompleteState*>(GameState->PreviewState()) != nullptr);
}

void MenuState::ShowMenu(bool levelCompleted)
{
    UiManager->ShowPanel(Game::UIPanels::MenuPanel, std::make_shared<Game::UI::MenuPanelData>(levelCompleted));
    if (GameConfig->ShowLevelOnMenu) LevelLoader->Show(TargetLevelId());
}

void MenuState::OnStateComplete()
{
    SetTrigger("OnNext");
}

void MenuState::OnExit()
{
    // A panel that is not open is left alone by the manager.
    if (GameConfig->ShowMenu) UiManager->HidePanel(Game::UIPanels::MenuPanel);
}

} // namespace Orvex::GameCore
