/*
 * Prepares a level before its first sub-level: the session record is cleared, the attempt counted,
 * the profile saved and the animator's counters filled. Later states count "sublevels" and
 * "restarts" down, so both have to be written before "OnNext" is set.
 */
#include "game/flow/states/LevelStartState.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/session/MainDataModel.h"

#include "modules/model/user/User.h"
#include "services/analytics/IAnalytics.h"

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void LevelStartState::Inject(engine::Injector& injector)
{
    BaseGameState::Inject(injector);
    injector.Get(Analytics);
}

void LevelStartState::OnEnter()
{
    GameCoreDataModel->LastSessionData()->Clear();
    User->IncAttemptsCount();
    SetLevelParams();
    SetTrigger("OnNext");
}

void LevelStartState::SetLevelParams()
{
    WriteLevelParams();
    Analytics->CustomEvent("game_start_level");
}

void LevelStartState::WriteLevelParams()
{
    auto& profile = Profile();
    // The index counts from 0 and the number from 1: index 0 is level 1. SubLevelCount() below
    // takes the index.
    profile.CurrentLevelNumber = profile.CurrentLevelIndex.Value() + 1;
    profile.CurrentSubLevel.SetValue(0);
    User->Save();
    Animator()->SetInteger("sublevels", SubLevelCount(profile.CurrentLevelIndex.Value()));
    Animator()->SetInteger("restarts", GameConfig->Restarts);
}

} // namespace Orvex::GameCore
