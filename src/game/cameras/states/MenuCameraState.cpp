/*
 * Fills the target group with the player and the level's follow points, and takes a person out
 * when the kill signal names them. Inject sets up the signal and Init adds the members.
 */
#include "game/cameras/states/MenuCameraState.h"

#include "game/fighters/PersonBase.h"

namespace Game {

void MenuCameraState::Inject(engine::Injector& injector)
{
    TargetGroupCameraState::Inject(injector);
    OnPersonKilledSignal([this](PersonBase* killed) { RemovePerson(killed); });
}

void MenuCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    TargetGroupCameraState::Init(abstractCustomLevelInfo);
    AddPlayer();
    if (!abstractCustomLevelInfo) return;
    for (const engine::Ref<engine::Transform>& point : abstractCustomLevelInfo->FollowSecondCameraTransforms())
        AddEnemyPoint(point.Get());
}

} // namespace Game
