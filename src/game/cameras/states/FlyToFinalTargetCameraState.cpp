/*
 * Fills a target group with the player's root body and the final target's anchor, once the player
 * has a skin. Init starts a routine that checks for the skin frame by frame and then adds both
 * members.
 */
#include "game/cameras/states/FlyToFinalTargetCameraState.h"

#include "game/cameras/states/FinalStageShot.h"
#include "game/flow/controllers/CustomLevelInfo.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"

namespace Game {

const engine::FieldTable<FlyToFinalTargetCameraState>& FlyToFinalTargetCameraState::Fields()
{
    static const auto table = engine::FieldTable<FlyToFinalTargetCameraState>{BaseCameraState::Fields()}
                                  .Add("m_targetGroup", &FlyToFinalTargetCameraState::m_targetGroup)
                                  .Add("m_playerWeight", &FlyToFinalTargetCameraState::m_playerWeight)
                                  .Add("m_playerRadius", &FlyToFinalTargetCameraState::m_playerRadius)
                                  .Add("m_finalTargetWeight", &FlyToFinalTargetCameraState::m_finalTargetWeight)
                                  .Add("m_finalTargetRadius", &FlyToFinalTargetCameraState::m_finalTargetRadius);
    return table;
}

void FlyToFinalTargetCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    BaseCameraState::Init(abstractCustomLevelInfo);
    // A wait begun by an earlier Init could still be running and would add its members beside
    // those of the new routine.
    StopRoutine(m_initRoutine);
    m_customLevelInfo = dynamic_cast<CustomLevelInfo*>(abstractCustomLevelInfo);
    // A level without a final stage starts no routine, which would otherwise wait without end,
    // since HasPlayerSkin is false for null.
    if (m_customLevelInfo) m_initRoutine = StartRoutine(AddMembersOnceSkinned());
}

engine::Routine FlyToFinalTargetCameraState::AddMembersOnceSkinned()
{
    while (!FinalStageShot::HasPlayerSkin(m_customLevelInfo.Get())) co_await engine::NextFrame{};
    // The last check found a level and a skin, and nothing suspends between it and these lines, so
    // the level is present here. With the default weights of 0.8 and 0.2 the body counts four
    // times as much as the anchor.
    CustomLevelInfo* level = m_customLevelInfo.Get();
    AddMember(TargetGroup(), FinalStageShot::PlayerRootBodyOf(level), m_playerWeight, m_playerRadius);
    AddMember(TargetGroup(), FinalStageShot::TargetAnchorOf(level), m_finalTargetWeight, m_finalTargetRadius);
}

} // namespace Game
