#pragma once

#include "tools/eyes/BaseEyesMovement.h"

#include "engine/math/PerlinNoise.h"

namespace Orvex::TechArt::Tools::Eyes {

// The eyes wander between random targets inside the post-processor's cone, with a small noise
// jitter (within innerConeAngle degrees) while they idle at each target.
class EyesRandomMovement : public BaseEyesMovement {
public:
    float innerConeAngle = 10.0f;
    float idleDuration = 2.0f;
    float chanceForChange = 0.5f;
    float idleMovementSpeed = 0.5f;

protected:
    void UpdateHandler() override;
    void OnStart() override;
    void OnStop() override { StopRoutine(m_movementRoutine); }

private:
    engine::Routine Movement();
    engine::Routine Change(glm::vec3 from, glm::vec3 to, float duration);
    engine::Routine Idle();
    glm::vec3 NewTarget();
    glm::vec3 TargetAt(float ax, float ay) const;

    float m_ax = 0.0f;
    float m_ay = 0.0f;
    float m_originalDistance = 0.0f;
    float m_currMovementSpeed = 0.0f;
    engine::RoutineHandle m_movementRoutine;
    engine::PerlinNoise m_noise;
};

} // namespace Orvex::TechArt::Tools::Eyes
