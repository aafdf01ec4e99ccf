#pragma once

#include "game/fighters/posing/DummyController.h"

namespace Game {

class CenterDummy;
class HeadDummy;

// The handle above the chest that turns the upper body, swinging the head handle with it. In
// fight levels the angle freezes once the fight starts.
class ChestRotationDummy : public DummyController {
public:
    void Init(EMovePlane movePlane) override;
    void DeInit() override;
    void OnMoveAnimatedTick() override;
    void ActionWithAnimator(engine::Animator& animator) override;
    void CalculateOffset() override;

    const glm::quat& StartRotation() const { return m_startRotation; }
    void SetStartRotation(const glm::quat& rotation) { m_startRotation = rotation; }
    // Degrees the body is turned by.
    float TotalAngle() const { return m_totalAngle; }

    static const engine::FieldTable<ChestRotationDummy>& Fields();

protected:
    void Update() override;

private:
    static constexpr glm::vec3 NoBodyPosition{1.0f, 1.0f, 1.0f};

    bool IsFightLevel() const;
    void SwingHead();

    engine::Ref<CenterDummy> m_centerDummy;
    engine::Ref<HeadDummy> m_headDummy;
    glm::quat m_startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_lerpRotationSpeed = 5.0f;
    glm::vec3 m_centerBodyPosition = NoBodyPosition;
    float m_totalAngle = 0.0f;
    float m_angleOffset = 0.0f;
    bool m_isPushed = false;
    glm::vec3 m_projection{0.0f};
    engine::SignalBus::Subscription m_pushSubscription;
};

} // namespace Game
