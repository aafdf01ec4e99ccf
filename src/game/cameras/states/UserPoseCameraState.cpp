/*
 * Makes the camera follow and look at the level's player on Init, or passes a null target when
 * there is no level or player.
 */
#include "game/cameras/states/UserPoseCameraState.h"

#include "game/fighters/Player.h"

namespace Game {

void UserPoseCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    Game::Player* player = abstractCustomLevelInfo ? abstractCustomLevelInfo->Player().Get() : nullptr;
    FollowAndLookAt(player ? &player->GetTransform() : nullptr);
}

} // namespace Game
