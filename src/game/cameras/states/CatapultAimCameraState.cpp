/*
 * Frames the level's catapult together with its target by adding both to a target group. Init does
 * the work once the level is known, taking the two transforms from FinalStageShot and the weights
 * and radii from the serialized fields.
 */
#include "game/cameras/states/CatapultAimCameraState.h"

#include "game/cameras/states/FinalStageShot.h"
#include "game/flow/controllers/CustomLevelInfo.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"

namespace Game {

const engine::FieldTable<CatapultAimCameraState>& CatapultAimCameraState::Fields()
{
    static const auto table = engine::FieldTable<CatapultAimCameraState>{BaseCameraState::Fields()}
                                  .Add("m_targetGroup", &CatapultAimCameraState::m_targetGroup)
                                  .Add("m_catapultWeight", &CatapultAimCameraState::m_catapultWeight)
                                  .Add("m_catapultRadius", &CatapultAimCameraState::m_catapultRadius)
                                  .Add("m_targetWeight", &CatapultAimCameraState::m_targetWeight)
                                  .Add("m_targetRadius", &CatapultAimCameraState::m_targetRadius);
    return table;
}

void CatapultAimCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    // The cast gives null when the level is null or of another type, so users of this pointer must
    // check it. The two lookups below take the abstract level and do not depend on the cast.
    m_customLevelInfo = dynamic_cast<CustomLevelInfo*>(abstractCustomLevelInfo);
    AddMember(TargetGroup(), FinalStageShot::CatapultOf(abstractCustomLevelInfo), m_catapultWeight, m_catapultRadius);
    AddMember(TargetGroup(), FinalStageShot::TargetAnchorOf(abstractCustomLevelInfo), m_targetWeight, m_targetRadius);
}

} // namespace Game
