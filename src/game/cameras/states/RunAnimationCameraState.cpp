/*
 * Fills the target group with the player and the level's follow point at index 0 on Init.
 */
#include "game/cameras/states/RunAnimationCameraState.h"

namespace Game {

void RunAnimationCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    TargetGroupCameraState::Init(abstractCustomLevelInfo);
    AddPlayer();
    AddEnemyPoint(FollowPoint(0));
}

} // namespace Game
