/*
 * Gives bounds-checked access to the line's points and computes the box around them in the
 * object's own space, whichever space the points are stored in.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace engine {

glm::vec3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < PositionCount() ? m_positions[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position)
{
    if (index >= 0 && index < PositionCount()) m_positions[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::LocalBounds() const
{
    if (m_positions.empty()) return {};
    const Transform& transform = GetTransform();
    // Starts from the first point with no size, so the origin is not drawn into the box.
    // World-space points are converted one by one, so the result changes when the object moves
    // even if the points do not.
    Bounds bounds{m_useWorldSpace ? transform.InverseTransformPoint(m_positions.front()) : m_positions.front(), glm::vec3(0.0f)};
    for (const glm::vec3& position : m_positions) bounds.Encapsulate(m_useWorldSpace ? transform.InverseTransformPoint(position) : position);
    return bounds;
}

const FieldTable<LineRenderer>& LineRenderer::Fields()
{
    static const auto table = FieldTable<LineRenderer>{}
                                  .Add("m_Positions", &LineRenderer::m_positions)
                                  .Add("m_UseWorldSpace", &LineRenderer::m_useWorldSpace);
    return table;
}

} // namespace engine
