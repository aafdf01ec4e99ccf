/*
 * Closes a won level. The session record is marked as won and fired first, then the profile moves
 * to the next level and is saved, and the result screen is asked for last. The index has therefore
 * already moved on while the player looks at the result, and a replay has to take that step back
 * before the flow goes on.
 */
#include "game/flow/states/LevelCompleteState.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/session/SessionArgs.h"

#include "modules/core/ModulesController.h"
#include "modules/model/user/User.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/ILevelCompleteListener.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void LevelCompleteState::Inject(engine::Injector& injector)
{
    LevelEndState::Inject(injector);
    injector.Get(m_modulesController);
    injector.Get(Analytics);
    injector.GetOptional(CompleteListener);
}

void LevelCompleteState::PreConfigurateSessionData(SessionArgs& sessionData)
{
    sessionData.IsWin = true;
}

void LevelCompleteState::OnEnter()
{
    FireSessionData();
    auto& profile = Profile();
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() + 1);
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    if (GameConfig->UnloadLevelBeforeResult) LevelLoader->TryHideCurrentLevel();
    if (GameConfig->LevelPreLoads) LevelLoader->Load(TargetLevelId(), {});
    OnTrackEvent();
    // The level number is not rewritten here, so the listener gets the level just won: index 4 was
    // started as number 5, and it is still 5 now that the index is 5.
    if (CompleteListener) CompleteListener->OnLevelComplete(profile.CurrentLevelNumber);
    ShowResultScreen(*m_modulesController);
}

void LevelCompleteState::OnTrackEvent()
{
    Analytics->CustomEvent("game_complete_level", {{"attempts_count", Profile().AttemptsCount}});
}

void LevelCompleteState::OnLevelRestart()
{
    StepBackForReplay();
    SetTrigger("OnNext");
}

} // namespace Orvex::GameCore
