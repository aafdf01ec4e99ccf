/*
 * Closes a lost sub-level. The animator's "restarts" integer is copied into the session record,
 * the result screen is asked for, and one restart is then used up. The fail event is sent just for
 * a loss with no restart left.
 */
#include "game/flow/states/LevelFailState.h"

#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"

#include "modules/core/ModulesController.h"
#include "modules/model/user/User.h"
#include "services/analytics/IAnalytics.h"

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void LevelFailState::Inject(engine::Injector& injector)
{
    LevelEndState::Inject(injector);
    injector.Get(Analytics);
    injector.Get(ModulesController);
}

void LevelFailState::PreConfigurateSessionData(SessionArgs& sessionData)
{
    sessionData.IsWin = false;
    sessionData.RestartsCount = Animator()->GetInteger("restarts");
}

void LevelFailState::OnEnter()
{
    FireSessionData();
    ShowResultScreen(*ModulesController);
    if (UseRestart()) OnTrackEvent();
}

bool LevelFailState::UseRestart()
{
    // Read from the record, so FireSessionData() has to run first. With 2 recorded, "restarts"
    // becomes 1 and the record still says 2; with 0 nothing is written and the result is true.
    const int restartsCount = GameCoreDataModel->LastSessionData()->RestartsCount;
    if (restartsCount <= 0) return true;
    Animator()->SetInteger("restarts", restartsCount - 1);
    return false;
}

void LevelFailState::OnTrackEvent()
{
    Analytics->CustomEvent("game_fail_level", {{"attempts_count", Profile().AttemptsCount}});
}

void LevelFailState::OnLevelRestart()
{
    SetTrigger("OnLevelRestart");
    User->IncAttemptsCount();
}

} // namespace Orvex::GameCore
