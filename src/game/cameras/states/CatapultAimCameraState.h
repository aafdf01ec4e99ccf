#pragma once

#include "game/cameras/BaseCameraState.h"

namespace Game {

class CustomLevelInfo;

// Aiming the throw: the catapult and the final target framed together.
class CatapultAimCameraState : public BaseCameraState {
public:
    void Init(Game::AbstractCustomLevelInfo* abstractCustomLevelInfo) override;

    engine::TargetGroup* TargetGroup() const { return m_targetGroup.Get(); }

    static const engine::FieldTable<CatapultAimCameraState>& Fields();

private:
    engine::Ref<engine::TargetGroup> m_targetGroup;
    float m_catapultWeight = 0.8f;
    float m_catapultRadius = 1.0f;
    float m_targetWeight = 0.2f;
    float m_targetRadius = 5.0f;
    engine::Ref<CustomLevelInfo> m_customLevelInfo;
};

} // namespace Game
