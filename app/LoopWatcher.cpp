/*
 * Reports the main loop from events and keeps the figures the play loop steers by. The constructor
 * subscribes to the state hub and to the UI manager's panel event. Each state entry stamps the
 * time, then picks a transcript line by the state's type, using the user profile for level and
 * fight numbers. The curtain is hooked later, when its panel is first shown. Level and sub-level
 * details are read afresh from the profile and the levels config each time, and a missing service
 * yields a fallback value.
 */
#include "LoopWatcher.h"

#include "game/flow/StateManagerProxy.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelsConfig.h"
#include "game/flow/states/CustomLevelCompleteState.h"
#include "game/flow/states/CustomLevelFailState.h"
#include "game/flow/states/CustomLevelStartState.h"
#include "game/flow/states/CustomLoadingState.h"
#include "game/flow/states/CustomMenuState.h"
#include "game/flow/states/CustomSubLevelCompleteState.h"
#include "game/flow/states/CustomSubLevelStartState.h"
#include "game/ui/TransactPanel.h"

#include "framework/ui/GameUIPanels.h"
#include "framework/ui/UIManager.h"
#include "modules/model/user/User.h"

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"

#include <fmt/format.h>

namespace app {

using namespace Orvex::GameCore;

namespace {

// What the player is looking at in each state of the loop.
const char* Scene(const BaseGameState& state)
{
    // The first matching cast wins, so a state derived from another one in this list has to be
    // tested before it.
    if (dynamic_cast<const CustomLoadingState*>(&state)) return "the loading";
    if (dynamic_cast<const CustomMenuState*>(&state)) return "the main menu";
    if (dynamic_cast<const CustomLevelStartState*>(&state)) return "the start of a level";
    if (dynamic_cast<const CustomSubLevelStartState*>(&state)) return "a fight";
    if (dynamic_cast<const CustomSubLevelCompleteState*>(&state)) return "a won fight";
    if (dynamic_cast<const CustomLevelCompleteState*>(&state)) return "a won level";
    if (dynamic_cast<const CustomLevelFailState*>(&state)) return "a lost level";
    return "a loop state";
}

} // namespace

LoopWatcher::LoopWatcher(engine::DiContainer& container, const engine::Time& time, Transcript& transcript)
    : m_time(time)
    , m_transcript(transcript)
    , m_hub(container.TryResolve<StateManagerProxy>())
    , m_uiManager(container.TryResolve<Orvex::Core::UI::UIManager>())
    , m_user(container.TryResolve<Modules::Core::Modules::Scripts::Model::User::User>())
    , m_config(container.TryResolve<GameCoreConfig>())
{
    if (m_hub) {
        m_entered = m_hub->StateEnterSubscribers().Subscribe([this](BaseGameState& state) { OnStateEntered(state); });
        // Leaving the loading state is what counts as loaded; entering it gives the "gets the next
        // fight ready" line in OnStateEntered.
        m_loaded = m_hub->StateExitSubscribers().Subscribe<CustomLoadingState>([this](BaseGameState&) {
            m_transcript.Line("the next fight is loaded");
        });
    }
    if (m_uiManager) m_panelShown = m_uiManager->EventPanelShow.Add([this](const std::string& panelId) { OnPanelShown(panelId); });
}

LoopWatcher::~LoopWatcher()
{
    // The handlers capture this watcher, so they must be removed before it goes. The hub's two
    // subscriptions are undone on the same lists, and with the same state type, as they were made.
    if (m_hub) {
        m_hub->StateEnterSubscribers().Unsubscribe(m_entered);
        m_hub->StateExitSubscribers().Unsubscribe<CustomLoadingState>(m_loaded);
    }
    if (m_uiManager) m_uiManager->EventPanelShow.Remove(m_panelShown);
    // The curtain's ids mean something only once OnPanelShown has found a panel, so they are used
    // only while the reference still yields one.
    if (Game::UI::TransactPanel* curtain = m_curtain.Get()) {
        curtain->EventCloseAnimationFinished.Remove(m_curtainClosed);
        curtain->EventOpenAnimationFinished.Remove(m_curtainOpened);
    }
}

bool LoopWatcher::InMenu() const
{
    // A null current state also gives false, since dynamic_cast of a null pointer is null.
    return m_hub && dynamic_cast<const CustomMenuState*>(m_hub->CurrentState());
}

std::string LoopWatcher::CurrentStateName() const
{
    const BaseGameState* state = m_hub ? m_hub->CurrentState() : nullptr;
    if (!state) return "no loop state";
    return fmt::format("{} ({})", Scene(*state), engine::FullTypeNameOf(*state));
}

void LoopWatcher::OnStateEntered(BaseGameState& state)
{
    // Stamped before the user check, so the stall limit in PlayLevels is measured from this change
    // even when there is no profile to read.
    m_lastChange = m_time.UnscaledElapsed();
    if (!m_user) return;
    const auto& profile = m_user->Data();
    // The profile counts fights from 0, the transcript from 1: a stored 0 is fight 1.
    const int fight = profile.CurrentSubLevel.Value() + 1;
    if (dynamic_cast<CustomLoadingState*>(&state)) {
        m_transcript.Line("the game gets the next fight ready");
    } else if (dynamic_cast<CustomMenuState*>(&state)) {
        m_transcript.Line(profile.CurrentLevelIndex.Value() == 0 ? "first level: it starts without the menu" : "main menu: tap to start");
    } else if (dynamic_cast<CustomLevelStartState*>(&state)) {
        const int fights = FightsInLevel();
        m_transcript.Line(fmt::format("level {} starts: {} {}", profile.CurrentLevelNumber, fights, fights == 1 ? "fight" : "fights"));
    } else if (dynamic_cast<CustomSubLevelStartState*>(&state)) {
        // Kept for the fail branch, which cannot rely on the profile still pointing at this fight.
        m_fight = fight;
        m_transcript.Line(fmt::format("fight {} of {} on the stage ({})", fight, FightsInLevel(), SubLevelId()));
        m_fightShown = true;
    } else if (dynamic_cast<CustomSubLevelCompleteState*>(&state)) {
        // No 1 is added here, unlike at the start of a fight: the line fits a profile that has
        // already moved on, where a stored 1 means fight 1 has just been won.
        m_transcript.Line(fmt::format("fight {} won", profile.CurrentSubLevel.Value()));
    } else if (dynamic_cast<CustomLevelCompleteState*>(&state)) {
        // A won level raises both counts and a lost one only the first, so wins never exceed
        // levels played.
        ++m_levelsPlayed;
        ++m_levelsWon;
        m_transcript.Line(fmt::format("level {} complete", profile.CurrentLevelNumber));
    } else if (dynamic_cast<CustomLevelFailState*>(&state)) {
        ++m_levelsPlayed;
        // The profile's count may already be back at the first fight.
        m_transcript.Line(fmt::format("fight {} lost", m_fight));
    }
}

void LoopWatcher::OnPanelShown(const std::string& panelId)
{
    // Once a curtain is held, later shows are ignored; hooking it again would write every curtain
    // line twice. If the lookup below fails, nothing is stored and the next show tries again.
    if (panelId != Game::UIPanels::TransactPanel || m_curtain) return;
    auto* curtain = m_uiManager->TryGetPanel<Game::UI::TransactPanel>(panelId);
    if (!curtain) return;
    m_curtain = curtain;
    m_curtainClosed = curtain->EventCloseAnimationFinished.Add([this](Game::UI::TransactPanel&) { m_transcript.Line("the curtain is closed"); });
    m_curtainOpened = curtain->EventOpenAnimationFinished.Add([this](Game::UI::TransactPanel&) { m_transcript.Line("the curtain opens"); });
}

// Only looks: the catalogue draws no new pick for these.
const LevelsConfig::LevelConfig* LoopWatcher::CurrentLevel() const
{
    LevelsConfig* levels = m_config ? m_config->GetLevelsConfig() : nullptr;
    // Null when the config, its levels or the user is missing, so callers must check.
    return levels && m_user ? levels->PeekLevelConfig(m_user->Data().CurrentLevelIndex.Value()) : nullptr;
}

int LoopWatcher::FightsInLevel() const
{
    const LevelsConfig::LevelConfig* level = CurrentLevel();
    return level ? static_cast<int>(level->SubLevels.size()) : 0;
}

std::string LoopWatcher::SubLevelId() const
{
    const LevelsConfig::LevelConfig* level = CurrentLevel();
    const int fight = m_user ? m_user->Data().CurrentSubLevel.Value() : -1;
    // With three sub-levels, 0 to 2 are valid; 3 gives "?", as does the -1 that stands for no
    // user.
    if (!level || fight < 0 || fight >= static_cast<int>(level->SubLevels.size())) return "?";
    return level->SubLevels[static_cast<std::size_t>(fight)];
}

} // namespace app
