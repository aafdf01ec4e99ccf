/*
 * Turns the camera onto the root body of the player's rig when the game state becomes win. The win
 * handler set up in Init calls OnCameraLive directly, so the same code serves both a win and a
 * normal activation.
 */
#include "game/cameras/states/FinalLoseCameraState.h"

#include "game/fighters/Player.h"
#include "game/fighters/posing/IKController.h"

#include "engine/physics/Rigidbody.h"

namespace Game {

void FinalLoseCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    SubscribeGameState([this](GameState state) {
        if (state == GameState::win) OnCameraLive();
    });
}

void FinalLoseCameraState::OnCameraLive()
{
    BaseCameraState::OnCameraLive();
    // Each step of this chain passes null on, so a missing level, player, rig or body ends in no
    // change of target.
    const Game::AbstractCustomLevelInfo* level = AbstractCustomLevelInfo();
    const Game::Player* player = level ? level->Player().Get() : nullptr;
    const IKController* rig = player ? player->GetIKController() : nullptr;
    engine::Rigidbody* rootBody = rig ? rig->RootRigidbody() : nullptr;
    if (rootBody) FollowAndLookAt(&rootBody->GetTransform());
}

} // namespace Game
