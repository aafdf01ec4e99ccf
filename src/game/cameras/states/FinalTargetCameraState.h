#pragma once

#include "game/cameras/BaseCameraState.h"

namespace Game {

class CustomLevelInfo;

// The hit: starts exactly where the previous shot is, then frames only the target anchor.
class FinalTargetCameraState : public BaseCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;
    void OnCameraLive() override;

    engine::TargetGroup* TargetGroup() const { return m_targetGroup.Get(); }

    static const engine::FieldTable<FinalTargetCameraState>& Fields();

protected:
    // Until live, sits on the previous shot.
    void LateUpdate() override;

private:
    engine::Ref<BaseCameraState> m_prevBaseCameraState;
    engine::Ref<engine::TargetGroup> m_targetGroup;
    float m_finalTargetWeight = 0.2f;
    float m_finalTargetRadius = 5.0f;
    bool m_isActive = false;
    engine::Ref<CustomLevelInfo> m_customLevelInfo;
};

} // namespace Game
