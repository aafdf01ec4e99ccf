#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

// The run, jump and platform values every fighter of a level shares; the level controllers
// write the speed, platform height and tilt.
class PersonConfig : public Orvex::Core::Configs::ConfigAssetOf<PersonConfig> {
public:
    static constexpr float DefaultForwardRawSpeed = 2.0f;

    const engine::AnimationCurve& Ease() const { return m_ease; }
    float AngleRotationDuration() const { return m_angleRotationDuration; }
    float PlatformEndPointOffsetOy() const { return m_platformEndPointOffsetOy; }
    float JumpForce() const { return m_jumpForce; }
    float JumpDuration() const { return m_jumpDuration; }
    float ForwardRawSpeed() const { return m_forwardRawSpeed; }
    float UpOffset() const { return m_upOffset; }
    float Angle() const { return m_angle; }

    void SetForwardRawSpeed(float speed) { m_forwardRawSpeed = speed; }
    void SetUpOffset(float offset) { m_upOffset = offset; }
    void SetAngle(float angle) { m_angle = angle; }
    // True when the platform is tilted.
    bool IsTilted() const;

    static const engine::FieldTable<PersonConfig>& Fields();

private:
    engine::AnimationCurve m_ease = engine::AnimationCurve::Linear();
    float m_angleRotationDuration = 0.2f;
    float m_platformEndPointOffsetOy = 0.0f;
    float m_jumpForce = 0.0f;
    float m_jumpDuration = 1.0f;
    float m_forwardRawSpeed = DefaultForwardRawSpeed;
    float m_upOffset = 0.0f;
    float m_angle = 0.0f;
};

} // namespace Game
