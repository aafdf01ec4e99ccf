/*
 * Gives camera states their shared groundwork: the current level, the shadow distance of the shot,
 * and subscriptions to the level's outcome. Init has to run before SubscribeGameState, which takes
 * the level from the stored reference. The subscriptions gather in one container, emptied at the
 * next Init and on destruction.
 */
#include "game/cameras/BaseCameraState.h"

#include "engine/assets/RefCodec.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/core/Transform.h"
#include "engine/rendering/RenderSettings.h"

namespace Game {

const engine::FieldTable<BaseCameraState>& BaseCameraState::Fields()
{
    static const auto table = engine::FieldTable<BaseCameraState>{}
                                  .Add("m_virtualCamera", &BaseCameraState::m_virtualCamera)
                                  .Add("m_shadowDistance", &BaseCameraState::m_shadowDistance);
    return table;
}

void BaseCameraState::Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo)
{
    // An override that subscribes must call this Init first: a subscription made earlier would be
    // attached to the former level and then freed right here.
    m_abstractCustomLevelInfo = abstractCustomLevelInfo;
    // A level started again watches its own outcome, not twice.
    m_levelSubscriptions.FreeAllSubscribers();
}

void BaseCameraState::OnCameraLive()
{
    engine::RenderSettings::Current().SetShadowDistance(m_shadowDistance);
}

void BaseCameraState::OnDestroy()
{
    // The level can outlive this state, so its later changes must no longer reach callbacks that
    // may use the state.
    m_levelSubscriptions.FreeAllSubscribers();
}

void BaseCameraState::FollowAndLookAt(engine::Transform* target) const
{
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

void BaseCameraState::SubscribeGameState(std::function<void(GameState)> onState)
{
    if (Game::AbstractCustomLevelInfo* level = m_abstractCustomLevelInfo.Get())
        m_levelSubscriptions.Subscribe(level->IsGameState(), std::move(onState));
}

BaseCameraState::GameState BaseCameraState::CurrentGameState() const
{
    const Game::AbstractCustomLevelInfo* level = m_abstractCustomLevelInfo.Get();
    // Without a level the answer is GameState::nothing, so a caller cannot tell a missing level
    // from one whose value is nothing.
    return level ? level->IsGameState().Value() : GameState::nothing;
}

void BaseCameraState::AddMember(engine::TargetGroup* group, engine::Transform* target, float weight, float radius)
{
    if (group && target) group->AddMember(*target, weight, radius);
}

void BaseCameraState::RemoveMember(engine::TargetGroup* group, const engine::Transform* target)
{
    if (group && target) group->RemoveMember(*target);
}

} // namespace Game
