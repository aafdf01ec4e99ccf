/*
 * Holds the camera on the previous shot's pose until it goes live, then follows a target group
 * holding the final target's anchor. LateUpdate copies the pose while m_isActive is false, and
 * OnCameraLive fills the group and sets the flag. Init must come first, as it supplies the level
 * the anchor is read from.
 */
#include "game/cameras/states/FinalTargetCameraState.h"

#include "game/cameras/states/FinalStageShot.h"
#include "game/flow/controllers/CustomLevelInfo.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/core/Transform.h"

namespace Game {

const engine::FieldTable<FinalTargetCameraState>& FinalTargetCameraState::Fields()
{
    static const auto table = engine::FieldTable<FinalTargetCameraState>{BaseCameraState::Fields()}
                                  .Add("m_prevBaseCameraState", &FinalTargetCameraState::m_prevBaseCameraState)
                                  .Add("m_targetGroup", &FinalTargetCameraState::m_targetGroup)
                                  .Add("m_finalTargetWeight", &FinalTargetCameraState::m_finalTargetWeight)
                                  .Add("m_finalTargetRadius", &FinalTargetCameraState::m_finalTargetRadius);
    return table;
}

void FinalTargetCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    m_customLevelInfo = dynamic_cast<CustomLevelInfo*>(abstractCustomLevelInfo);
    // Clearing the flag makes LateUpdate copy the previous shot again when a new level starts.
    m_isActive = false;
}

void FinalTargetCameraState::LateUpdate()
{
    const BaseCameraState* previous = m_prevBaseCameraState.Get();
    if (m_isActive || !previous) return;
    engine::Transform& own = GetTransform();
    own.SetPosition(previous->GetTransform().Position());
    own.SetRotation(previous->GetTransform().Rotation());
}

void FinalTargetCameraState::OnCameraLive()
{
    BaseCameraState::OnCameraLive();
    if (engine::TargetGroup* group = TargetGroup()) {
        // Members from an earlier activation are dropped, so an old anchor does not widen the
        // shot.
        group->Targets().clear();
        // Only now: a camera that follows is placed every frame, which would pull it off the
        // previous shot before it goes live.
        FollowAndLookAt(&group->GetTransform());
    }
    AddMember(TargetGroup(), FinalStageShot::TargetAnchorOf(m_customLevelInfo.Get()), m_finalTargetWeight, m_finalTargetRadius);
    // From here LateUpdate returns early and no longer overwrites the placement that following
    // gives.
    m_isActive = true;
}

} // namespace Game
