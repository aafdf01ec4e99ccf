#pragma once

#include "game/fighters/posing/clamps/AbstractClamp.h"

namespace Game {

// Keeps a handle on a circle around the centre, in the x–y plane whatever the move plane.
class CircleClamp : public AbstractClamp {
public:
    glm::vec3 ClampPosition(const glm::vec3& point) override;
    void RotateDummyAround(const glm::vec3& pivot, float angle) override;

    // Degrees from the reference direction of the last clamped point.
    float Angle() const { return m_angle; }

    static const engine::FieldTable<CircleClamp>& Fields();

private:
    float m_clampRadius = 0.5f;
    glm::vec3 m_clampOffset{0.0f};
    glm::vec3 m_referenceVector{0.0f, 1.0f, 0.0f};
    float m_angle = 0.0f;
};

} // namespace Game
