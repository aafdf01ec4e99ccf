#pragma once

#include "tools/bezier/BezierTypes.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace Orvex::TechArt::Tools::Bezier {

class BezierData;

// Moves a transform along a path by distance, held at a lateral offset in the path's moving frame.
class BezierMovementController {
public:
    BezierMovementController(BezierData& data, engine::Transform& t);
    BezierMovementController(BezierData& data, engine::Transform& t, const glm::vec3& offset);

    void Init(BezierData& data, engine::Transform& t);
    // dP.x and dP.y shift the offset, dP.z is the distance along the path (not negative).
    void Move(const glm::vec3& dP, float step);
    float Progress() const { return m_movementData.TotalProgress; }
    const MovementData& GetMovementData() const { return m_movementData; }
    const glm::vec3& Offset() const { return m_offset; }

private:
    void ApplyMovement();

    BezierData* m_data = nullptr;
    engine::Transform* m_t = nullptr;
    MovementData m_movementData;
    glm::vec3 m_offset{0.0f};
};

} // namespace Orvex::TechArt::Tools::Bezier
