#pragma once

#include "framework/subscriptions/SubscribersContainer.h"
#include "game/flow/controllers/AbstractCustomLevelInfo.h"

#include "engine/cameras/ICameraLiveListener.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <functional>

namespace engine {
class TargetGroup;
class Transform;
}

namespace Game {

// The behaviour of one phase's virtual camera: told the level when it starts, it sets up what
// its camera follows and frames. The camera-state graph makes its camera live.
class BaseCameraState : public engine::Behaviour, public engine::ICameraLiveListener {
public:
    static constexpr float DefaultShadowDistance = 35.0f;

    engine::VirtualCamera* VirtualCamera() const { return m_virtualCamera.Get(); }
    Game::AbstractCustomLevelInfo* AbstractCustomLevelInfo() const { return m_abstractCustomLevelInfo.Get(); }

    // Stores the level; overrides store it first.
    virtual void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo);
    // Sets how far shadows reach for this shot; overrides call it first.
    void OnCameraLive() override;

    static const engine::FieldTable<BaseCameraState>& Fields();

protected:
    using GameState = Game::AbstractCustomLevelInfo::GameState;

    void OnDestroy() override;

    // The virtual camera follows and looks at the target (none clears both).
    void FollowAndLookAt(engine::Transform* target) const;
    // Watches the level's outcome until the next Init or this state's end; the current value
    // comes first. Nothing happens without a level.
    void SubscribeGameState(std::function<void(GameState)> onState);
    GameState CurrentGameState() const;

    // Null-safe group edits, for members that may be gone.
    static void AddMember(engine::TargetGroup* group, engine::Transform* target, float weight, float radius);
    static void RemoveMember(engine::TargetGroup* group, const engine::Transform* target);

private:
    engine::Ref<engine::VirtualCamera> m_virtualCamera;
    float m_shadowDistance = DefaultShadowDistance;
    engine::Ref<Game::AbstractCustomLevelInfo> m_abstractCustomLevelInfo;
    Orvex::Core::Utils::SubscribersContainer m_levelSubscriptions;
};

} // namespace Game
