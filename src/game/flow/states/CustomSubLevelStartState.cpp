/*
 * Adds analytics around the base sub-level handlers, reading the level kind from the game data and
 * the number from the profile.
 */
#include "game/flow/states/CustomSubLevelStartState.h"

#include "game/flow/data/GameDataModel.h"
#include "game/flow/states/LevelKinds.h"

#include "modules/model/user/User.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void CustomSubLevelStartState::Inject(engine::Injector& injector)
{
    SubLevelStartState::Inject(injector);
    injector.Get(Analytics);
    injector.Get(GameDataModel);
}

void CustomSubLevelStartState::OnEnter()
{
    SubLevelStartState::OnEnter();
    // The controller there now: the new sub-level's when its show was immediate.
    if (LevelKinds::IsFightLevel(*GameDataModel)) SendSubLevelEvent("game_start_sublevel");
}

void CustomSubLevelStartState::OnLevelComplete()
{
    // Sent before the base handler runs, so the event carries the counter as it stood before that
    // handler could move the flow on.
    if (LevelKinds::IsFightLevel(*GameDataModel)) SendSubLevelEvent("game_complete_sublevel");
    SubLevelStartState::OnLevelComplete();
}

void CustomSubLevelStartState::OnLevelFail()
{
    SendSubLevelEvent("game_fail_sublevel");
    SubLevelStartState::OnLevelFail();
}

void CustomSubLevelStartState::SendSubLevelEvent(const char* eventName)
{
    // The profile counts from 0: a counter of 0 is reported as 1.
    Analytics->CustomEvent(eventName, {{"sublevel_number", Profile().CurrentSubLevel.Value() + 1}});
}

} // namespace Orvex::GameCore
