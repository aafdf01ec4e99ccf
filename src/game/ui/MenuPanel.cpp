/*
 * Completes the menu state on start and, when shown after a won level, asks the modules controller
 * for the review prompt. Inject supplies the three collaborators; each use checks its pointer, so
 * a missing one just skips that step.
 */
#include "game/ui/MenuPanel.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/IStateComplete.h"

#include "modules/core/ModulesController.h"

#include "engine/di/Injector.h"

namespace Game::UI {

void MenuPanel::Inject(engine::Injector& injector)
{
    UiPanelOf::Inject(injector);
    injector.Get(m_stateComplete);
    injector.Get(m_modulesController);
    injector.Get(m_gameCoreConfig);
}

void MenuPanel::ShowPanel(bool showInstance)
{
    UiPanelOf::ShowPanel(showInstance);
    if (Data() && Data()->LevelCompleted && m_gameCoreConfig && m_gameCoreConfig->ShowRateUs && m_modulesController)
        m_modulesController->TryShowModule(RateUsModule);
}

void MenuPanel::OnStartGame()
{
    if (m_stateComplete) m_stateComplete->OnStateComplete();
}

} // namespace Game::UI
