/*
 * Shows the result of a lost sub-level and uses up a restart on entry, while the fail event and
 * the profile reset wait for OnReturnToMenu.
 */
#include "game/flow/states/CustomLevelFailState.h"

#include "modules/model/user/User.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void CustomLevelFailState::Inject(engine::Injector& injector)
{
    LevelFailState::Inject(injector);
    injector.Get(Ads);
}

void CustomLevelFailState::OnEnter()
{
    FireSessionData();
    m_menuReturn.Reset();
    ShowResultScreen(*ModulesController);
    // Unlike the plain fail state, nothing goes to analytics until the player leaves.
    UseRestart();
}

void CustomLevelFailState::OnReturnToMenu()
{
    // Repeated requests stop here; otherwise each would send another fail event and save again.
    if (m_menuReturn.IsStarted()) return;
    OnTrackFailEvent();
    // Set before the save, so the stored profile is back at the first sub-level.
    Profile().CurrentSubLevel.SetValue(0);
    User->Save();
    m_menuReturn.Start(*Ads, "after_level_failed", [this] { SetTrigger("OnMenu"); });
}

void CustomLevelFailState::OnTrackFailEvent()
{
    Analytics->CustomEvent("game_fail_level", {{"attempts_count", Profile().AttemptsCount}});
}

void CustomLevelFailState::OnExit()
{
    m_menuReturn.OnStateExit();
    LevelEndState::OnExit();
}

} // namespace Orvex::GameCore
