/*
 * Shows the target sub-level and turns its outcome into a trigger for the state graph. A win moves
 * the profile's position on and lowers the animator's count; a loss leaves both as they are.
 */
#include "game/flow/states/SubLevelStartState.h"

#include "game/flow/ILevelResult.h"
#include "game/flow/levels/LevelLoader.h"

#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"

namespace Orvex::GameCore {

void SubLevelStartState::OnEnter()
{
    // Subscribed before loading, so a loss reported during the load is heard too.
    m_levelFailHandler = LevelResult->OnLevelFailEvent().Add([this] { OnLevelFail(); });
    LoadLevel();
}

void SubLevelStartState::LoadLevel()
{
    const std::string levelId = TargetLevelId();
    LevelLoader->Show(levelId, [this, levelId](LevelInfo<>* level) {
        if (level) {
            OnLevelShowed(*level);
            return;
        }
        // Nothing on the stage would ever report; without this the loop would wait for ever.
        engine::Log::Error("SubLevelStartState: sub-level '{}' could not be shown; it counts as lost", levelId);
        if (IsOnState()) LevelResult->OnLevelFail();
    });
}

void SubLevelStartState::OnLevelShowed(LevelInfo<>&) {}

void SubLevelStartState::OnLevelComplete()
{
    auto& profile = Profile();
    profile.CurrentSubLevel.SetValue(profile.CurrentSubLevel.Value() + 1);
    // Lowered before the trigger, so the graph reads the new count: with 3 sub-levels, the first
    // win leaves position 1 and "sublevels" 2.
    Animator()->SetInteger("sublevels", Animator()->GetInteger("sublevels") - 1);
    SetTrigger("OnLevelComplete");
}

void SubLevelStartState::OnLevelFail()
{
    SetTrigger("OnLevelFail");
}

void SubLevelStartState::OnExit()
{
    // Without this, every new entry would add one more handler.
    LevelResult->OnLevelFailEvent().Remove(m_levelFailHandler);
}

} // namespace Orvex::GameCore
