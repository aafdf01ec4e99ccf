/*
 * Hands the level to the listed camera states and passes trigger names on to the animator that
 * chooses between them. Init should come before the first trigger, so that a state has its level
 * by the time its camera goes live.
 */
#include "game/cameras/CameraStatesManager.h"

#include "game/cameras/BaseCameraState.h"

#include "engine/assets/RefCodec.h"
#include "engine/log/Log.h"

namespace Game {

const engine::FieldTable<CameraStatesManager>& CameraStatesManager::Fields()
{
    static const auto table = engine::FieldTable<CameraStatesManager>{}
                                  .Add("m_cameraStatesAnimator", &CameraStatesManager::m_cameraStatesAnimator)
                                  .Add("m_cameraStates", &CameraStatesManager::m_cameraStates);
    return table;
}

void CameraStatesManager::Init(AbstractCustomLevelInfo* customLevelInfo)
{
    // Empty references in the list are skipped, so one lost state does not keep the others from
    // getting the level.
    for (const engine::Ref<BaseCameraState>& state : m_cameraStates)
        if (BaseCameraState* live = state.Get()) live->Init(customLevelInfo);
}

void CameraStatesManager::SetAnimatorTrigger(std::string_view triggerName)
{
    if (engine::Animator* animator = m_cameraStatesAnimator.Get()) animator->SetTrigger(triggerName);
    else engine::Log::Error("{}: no camera-state animator for the trigger '{}'", GetSceneObject().Name(), triggerName);
}

BaseCameraState* CameraStatesManager::FindState(std::string_view objectName) const
{
    // The match is exact and made on the scene object's name, not on the type; if two objects
    // share a name, the earlier in the list wins.
    for (const engine::Ref<BaseCameraState>& state : m_cameraStates)
        if (BaseCameraState* live = state.Get(); live && live->GetSceneObject().Name() == objectName) return live;
    return nullptr;
}

} // namespace Game
