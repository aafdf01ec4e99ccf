/*
 * Looks up the things a final-stage camera can frame, starting from a level pointer and keeping no
 * state. The anchor and catapult lookups go through FinalStageOf, while the player lookups walk
 * from the level to the player and the skin. A missing link gives null or false.
 */
#include "game/cameras/states/FinalStageShot.h"

#include "game/fighters/Player.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/final/FinalController.h"
#include "game/flow/controllers/CustomLevelInfo.h"

#include "engine/physics/Rigidbody.h"

namespace Game {

FinalController* FinalStageShot::FinalStageOf(AbstractCustomLevelInfo* level)
{
    // The cast gives null both for a null level and for one that is not a CustomLevelInfo, so
    // callers need no check first.
    auto* custom = dynamic_cast<CustomLevelInfo*>(level);
    return custom ? custom->GetFinalController() : nullptr;
}

engine::Transform* FinalStageShot::TargetAnchorOf(AbstractCustomLevelInfo* level)
{
    const FinalController* final = FinalStageOf(level);
    return final ? final->TargetTransform() : nullptr;
}

engine::Transform* FinalStageShot::CatapultOf(AbstractCustomLevelInfo* level)
{
    const FinalController* final = FinalStageOf(level);
    return final ? final->CatapultTransform() : nullptr;
}

bool FinalStageShot::HasPlayerSkin(const AbstractCustomLevelInfo* level)
{
    const Player* player = level ? level->Player().Get() : nullptr;
    return player && player->GetPersonMesh();
}

engine::Transform* FinalStageShot::PlayerRootBodyOf(const AbstractCustomLevelInfo* level)
{
    // The rig is reached through the skin, so HasPlayerSkin must be true before this can return a
    // body; a skin without a rig or root body still gives null.
    const Player* player = level ? level->Player().Get() : nullptr;
    const PersonMesh* skin = player ? player->GetPersonMesh() : nullptr;
    const IKController* rig = skin ? skin->Controller() : nullptr;
    engine::Rigidbody* root = rig ? rig->RootRigidbody() : nullptr;
    return root ? &root->GetTransform() : nullptr;
}

} // namespace Game
