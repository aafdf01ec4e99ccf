#pragma once

#include "game/cameras/TargetGroupCameraState.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/di/SignalBus.h"

namespace Game {

// The fight: the player and the enemy in focus. A dead enemy shrinks out of the shot and the
// next one comes in; a player who falls off no platform is zoomed on by the weapon-collision
// camera.
class RunPoseCameraState : public TargetGroupCameraState {
public:
    static constexpr float ShrinkDuration = 0.25f;
    static constexpr float ZoomFieldOfView = 90.0f;
    static constexpr float ZoomDuration = 0.5f;

    void Inject(engine::Injector& injector) override;
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;

    int CameraFocusIndex() const { return m_cameraFocusIndex; }

    static const engine::FieldTable<RunPoseCameraState>& Fields();

private:
    void OnGameState(GameState state);
    void OnPersonKilled(PersonBase* person);
    void OnReview(int value);
    void ShrinkAway(engine::Transform& member);
    void ZoomCamera();

    engine::Ref<engine::VirtualCamera> m_weaponCollisionCamera;
    int m_cameraFocusIndex = 0;
    engine::SignalBus::Subscription m_reviewSubscription;
};

} // namespace Game
