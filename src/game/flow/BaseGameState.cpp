/*
 * Connects a state of the animator graph to the hub's events while it is entered and passes them
 * on to virtual hooks that derived states override. Inject has to run before the first entry,
 * because entering subscribes only to the hub interfaces already present. The remaining methods
 * give derived states short access to triggers, the user's record and level data.
 */
#include "game/flow/BaseGameState.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/IGameState.h"
#include "game/flow/IGameStateListener.h"
#include "game/flow/ILevelExit.h"
#include "game/flow/ILevelResult.h"
#include "game/flow/IStateComplete.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/levels/UserExtension.h"
#include "game/flow/session/MainDataModel.h"

#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"

namespace Orvex::GameCore {

BaseGameState::~BaseGameState()
{
    // An animator that goes exits no state: what the state holds is dropped here.
    if (m_isOnState) RemoveHubSubscriptions();
    // The derived part is already destroyed here, so the listener may use the reference for its
    // identity but can't reach the derived class through it.
    if (GameStateListener) GameStateListener->OnStateDestroyed(*this);
}

void BaseGameState::Inject(engine::Injector& injector)
{
    injector.Get(m_levelExit);
    injector.Get(m_stateComplete);
    injector.Get(LevelResult);
    injector.Get(GameState);
    injector.Get(GameConfig);
    injector.Get(GameCoreDataModel);
    injector.Get(LevelLoader);
    injector.Get(User);
    injector.Get(GameStateListener);
}

void BaseGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    // Runs once, on the first entry. The base OnInit stores the animator, so an override that
    // skips it leaves SetTrigger without effect.
    if (!m_isInit) {
        m_isInit = true;
        OnInit(animator);
    }
    if (m_stateComplete) m_stateCompleteHandler = m_stateComplete->OnStateCompleteEvent().Add([this] { OnStateComplete(); });
    if (LevelResult) {
        m_levelCompleteHandler = LevelResult->OnLevelCompleteEvent().Add([this] { OnLevelComplete(); });
        m_levelRestartHandler = LevelResult->OnLevelRestartEvent().Add([this] { OnLevelRestart(); });
    }
    if (m_levelExit) m_returnToMenuHandler = m_levelExit->OnReturnToMenuEvent().Add([this] { OnReturnToMenu(); });
    // Set after the subscriptions and before OnEnter, so a report raised from within OnEnter
    // already reaches this state.
    m_isOnState = true;
    OnEnter();
    if (GameStateListener) GameStateListener->OnStateEnter(*this);
}

void BaseGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int)
{
    OnUpdate();
}

void BaseGameState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int)
{
    // The listener hears of the exit while IsOnState is still true and the subscriptions still
    // stand.
    if (GameStateListener) GameStateListener->OnStateExit(*this);
    OnExit();
    m_isOnState = false;
    RemoveHubSubscriptions();
}

void BaseGameState::RemoveHubSubscriptions()
{
    if (m_levelExit) m_levelExit->OnReturnToMenuEvent().Remove(m_returnToMenuHandler);
    if (LevelResult) {
        LevelResult->OnLevelRestartEvent().Remove(m_levelRestartHandler);
        LevelResult->OnLevelCompleteEvent().Remove(m_levelCompleteHandler);
    }
    if (m_stateComplete) m_stateComplete->OnStateCompleteEvent().Remove(m_stateCompleteHandler);
}

void BaseGameState::SetTrigger(const char* trigger) const
{
    if (m_animator) m_animator->SetTrigger(trigger);
}

::Modules::Core::Modules::Scripts::Model::User::UserModel& BaseGameState::Profile() const
{
    return User->Data();
}

std::string BaseGameState::TargetLevelId() const
{
    return UserExtension::GetTargetLevelId(*User, *GameConfig);
}

int BaseGameState::SubLevelCount(int levelIndex) const
{
    LevelsConfig* levels = GameConfig->GetLevelsConfig();
    const LevelsConfig::LevelConfig* level = levels ? levels->GetLevelConfig(levelIndex) : nullptr;
    // A level without sub-levels also gives 0, so callers can't tell it from a missing one.
    return level ? static_cast<int>(level->SubLevels.size()) : 0;
}

} // namespace Orvex::GameCore
