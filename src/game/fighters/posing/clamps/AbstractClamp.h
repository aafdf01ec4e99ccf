#pragma once

#include "game/fighters/posing/EMovePlane.h"

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>

namespace Game {

// Limits where a pose handle may be dragged, around a centre set when posing starts (the
// origin before that).
class AbstractClamp : public engine::Behaviour {
public:
    virtual void Setup(const glm::vec3& center, EMovePlane movePlane);
    virtual glm::vec3 ClampPosition(const glm::vec3& point) = 0;
    virtual void RotateDummyAround(const glm::vec3& pivot, float angle);

    const glm::vec3& StartClampPosition() const { return m_startClampPosition; }

    static const engine::FieldTable<AbstractClamp>& Fields();

protected:
    glm::vec3 m_startClampPosition{0.0f};
    glm::vec3 m_playerCenter{0.0f};
    EMovePlane m_movePlane = EMovePlane::Fight;
};

} // namespace Game
