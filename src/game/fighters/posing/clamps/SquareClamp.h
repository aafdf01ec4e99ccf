#pragma once

#include "game/fighters/posing/clamps/AbstractClamp.h"

#include <glm/vec2.hpp>

namespace Game {

// Keeps a handle inside a rectangle of the move plane around the centre.
class SquareClamp : public AbstractClamp {
public:
    void Setup(const glm::vec3& center, EMovePlane movePlane) override;
    glm::vec3 ClampPosition(const glm::vec3& point) override;
    void RotateDummyAround(const glm::vec3&, float) override {}

    static const engine::FieldTable<SquareClamp>& Fields();

private:
    // Half-widths.
    float m_OxClamp = 1.0f;
    float m_OyClamp = 1.0f;
    float m_OzBonusClamp = 1.0f;
    float m_OyBonusClamp = 1.0f;
    glm::vec2 m_centerOffset{0.0f};
    glm::vec2 m_centerBonusOffset{0.0f};
};

} // namespace Game
