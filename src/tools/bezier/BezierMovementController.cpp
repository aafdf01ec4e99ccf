/*
 * Keeps a place on a path and writes it to a borrowed transform. Init picks the starting place,
 * Move advances it, and both finish in ApplyMovement. The offset is stored apart from the place,
 * so sideways shifts do not alter the progress.
 */
#include "tools/bezier/BezierMovementController.h"

#include "tools/bezier/BezierData.h"

#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvex::TechArt::Tools::Bezier {

BezierMovementController::BezierMovementController(BezierData& data, engine::Transform& t) { Init(data, t); }

BezierMovementController::BezierMovementController(BezierData& data, engine::Transform& t, const glm::vec3& offset)
    : m_offset(offset)
{
    Init(data, t);
}

void BezierMovementController::Init(BezierData& data, engine::Transform& t)
{
    m_data = &data;
    m_t = &t;
    m_movementData = data.GetBezierTransform().GetMovementData(t.Position());
    ApplyMovement();
}

void BezierMovementController::Move(const glm::vec3& dP, float step)
{
    // Checked before the offset changes, so a negative distance leaves the controller as it was.
    if (dP.z < 0.0f) throw std::out_of_range(fmt::format("Distance (dP.z = {}) can't be negative!", dP.z));
    m_offset.x += dP.x;
    m_offset.y += dP.y;
    m_movementData = m_data->GetBezierTransform().Move(m_movementData, dP.z, step);
    ApplyMovement();
}

void BezierMovementController::ApplyMovement()
{
    // The offset turns with the path's frame, so it keeps its side through bends.
    m_t->SetPosition(m_movementData.Point.Position + m_movementData.Point.Rotation * m_offset);
    m_t->SetRotation(m_movementData.Point.Rotation);
}

} // namespace Orvex::TechArt::Tools::Bezier
