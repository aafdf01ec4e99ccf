#pragma once

#include "game/cameras/BaseCameraState.h"

#include "engine/core/Routine.h"

namespace Game {

class CustomLevelInfo;

// The thrown fighter's flight: its flying body and the final target framed together.
class FlyToFinalTargetCameraState : public BaseCameraState {
public:
    // Waits for the player's skin, then frames its rig's root body and the target anchor.
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;

    engine::TargetGroup* TargetGroup() const { return m_targetGroup.Get(); }

    static const engine::FieldTable<FlyToFinalTargetCameraState>& Fields();

private:
    engine::Routine AddMembersOnceSkinned();

    engine::Ref<engine::TargetGroup> m_targetGroup;
    float m_playerWeight = 0.8f;
    float m_playerRadius = 1.0f;
    float m_finalTargetWeight = 0.2f;
    float m_finalTargetRadius = 5.0f;
    engine::Ref<CustomLevelInfo> m_customLevelInfo;
    engine::RoutineHandle m_initRoutine;
};

} // namespace Game
