#pragma once

#include "Transcript.h"

#include "game/flow/BaseGameStateEvent.h"
#include "game/flow/levels/LevelsConfig.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class DiContainer;
class Time;
} // namespace engine
namespace Orvex::Core::UI {
class UIManager;
}
namespace Orvex::GameCore {
class GameCoreConfig;
class StateManagerProxy;
} // namespace Orvex::GameCore
namespace Game::UI {
class TransactPanel;
}
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace app {

// Tells the transcript where the main loop is, as the player sees it: the menu, each level
// and fight, their outcomes, and the curtain closing and opening between screens. Keeps count
// of the levels played and of when the loop last moved on.
class LoopWatcher {
public:
    LoopWatcher(engine::DiContainer& container, const engine::Time& time, Transcript& transcript);
    ~LoopWatcher();

    // Set once the loop has put the first fight on the stage.
    bool FightShown() const { return m_fightShown; }
    // Levels that came to an end, won or lost.
    int LevelsPlayed() const { return m_levelsPlayed; }
    int LevelsWon() const { return m_levelsWon; }
    bool InMenu() const;
    // Unscaled simulated time of the last change of loop state.
    double LastChange() const { return m_lastChange; }
    // The loop state now, as the player would name it, with its type.
    std::string CurrentStateName() const;

private:
    void OnStateEntered(Orvex::GameCore::BaseGameState& state);
    void OnPanelShown(const std::string& panelId);
    const Orvex::GameCore::LevelsConfig::LevelConfig* CurrentLevel() const;
    int FightsInLevel() const;
    std::string SubLevelId() const;

    const engine::Time& m_time;
    Transcript& m_transcript;
    Orvex::GameCore::StateManagerProxy* m_hub = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    Orvex::GameCore::GameCoreConfig* m_config = nullptr;
    Orvex::GameCore::BaseGameStateEvent::HandlerId m_entered = 0;
    Orvex::GameCore::BaseGameStateEvent::HandlerId m_loaded = 0;
    engine::Event<const std::string&>::Id m_panelShown = 0;
    engine::Ref<Game::UI::TransactPanel> m_curtain;
    engine::Event<Game::UI::TransactPanel&>::Id m_curtainClosed = 0;
    engine::Event<Game::UI::TransactPanel&>::Id m_curtainOpened = 0;
    bool m_fightShown = false;
    // The fight now on the stage, counted from 1.
    int m_fight = 0;
    int m_levelsPlayed = 0;
    int m_levelsWon = 0;
    double m_lastChange = 0.0;
};

} // namespace app
