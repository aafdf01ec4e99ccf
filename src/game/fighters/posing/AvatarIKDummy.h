#pragma once

#include "game/fighters/posing/DummyController.h"

namespace Game {

// A handle that is an IK goal: it pulls a hand or a foot (Translate) or turns it (Rotate).
class AvatarIKDummy : public DummyController {
public:
    enum class ControllerMode : std::int32_t { Translate = 0, Rotate = 1 };

    void OnPoseStateChanged(bool isPose) override;
    void OnSelect(bool isSelect) override;
    void ActionWithAnimator(engine::Animator& animator) override;
    virtual void HandleIKHints(engine::Animator&) {}

    engine::AvatarIKGoal Goal() const { return m_goal; }
    ControllerMode Mode() const { return m_controllerMode; }
    const glm::vec3& RotationEulerOffset() const { return m_rotationEulerOffset; }
    void SetRotationEulerOffset(const glm::vec3& offset) { m_rotationEulerOffset = offset; }
    float CurrentAngle() const { return m_currentAngle; }
    const glm::quat& TargetRotation() const { return m_targetRotation; }
    // Aims the goal's rotation along the handle's direction from its bone.
    void CalculateTargetRotation();

    static const engine::FieldTable<AvatarIKDummy>& Fields();

protected:
    void Update() override;
    // Rotating goals aim after the animation has posed the bones.
    void LateUpdate() override;

    glm::vec3 m_rotationEulerOffset{0.0f};

private:
    ControllerMode m_controllerMode = ControllerMode::Translate;
    engine::AvatarIKGoal m_goal = engine::AvatarIKGoal::LeftFoot;
    float m_lerpRotationSpeed = 100.0f;
    float m_lerpPositionSpeed = 100.0f;
    glm::vec3 m_lerpPosition{0.0f};
    float m_currentAngle = 0.0f;
    glm::quat m_targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_projection{0.0f};
};

} // namespace Game
