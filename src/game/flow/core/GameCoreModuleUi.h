#pragma once

#include "game/flow/BaseGameStateEvent.h"
#include "game/flow/core/CustomGameCoreModule.h"

#include "modules/core/ui/ModuleUi.h"

#include "engine/core/Routine.h"

namespace Orvex::GameCore {

class StateManagerProxy;

// The UI part of the game-core module: shows the curtain once, and shows and hides the
// in-game panel as the loop passes the level's states.
class GameCoreModuleUi : public Modules::Core::UI::ModuleUi<CustomGameCoreModule> {
protected:
    void OnInject(engine::Injector& injector) override;
    void OnInit() override;
    void OnDeInit() override;
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<GameCoreModuleUi>(container); }

private:
    void OnLevelStart();
    void OnSubLevelStart();
    void HideGamePanel();
    // Shows the in-game panel once its previous instance has finished hiding.
    engine::Routine ShowGamePanelAfterHide();

    StateManagerProxy* m_stateManager = nullptr;
    Core::UI::UIManager* m_uiManager = nullptr;
    BaseGameStateEvent::HandlerId m_levelStartHandler = 0;
    BaseGameStateEvent::HandlerId m_levelFailHandler = 0;
    BaseGameStateEvent::HandlerId m_levelCompleteHandler = 0;
    BaseGameStateEvent::HandlerId m_subLevelStartHandler = 0;
    engine::RoutineHandle m_showGamePanel;
};

} // namespace Orvex::GameCore
