/*
 * Limits two axes of a point to a box and passes the third through unchanged. Setup fixes the
 * plane and shifts the centre, so it has to run before ClampPosition for the box to sit around the
 * fighter.
 */
#include "game/fighters/posing/clamps/SquareClamp.h"

#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>

namespace Game {

void SquareClamp::Setup(const glm::vec3& center, EMovePlane movePlane)
{
    // The base call overwrites the old centre first, so repeated setups do not add up the offset.
    AbstractClamp::Setup(center, movePlane);
    // Outside the fight plane the offset's x moves the centre along z: (3,1) adds 3 to z and 1 to
    // y.
    if (movePlane == EMovePlane::Fight) m_startClampPosition += glm::vec3(m_centerOffset.x, m_centerOffset.y, 0.0f);
    else m_startClampPosition += glm::vec3(0.0f, m_centerBonusOffset.y, m_centerBonusOffset.x);
}

glm::vec3 SquareClamp::ClampPosition(const glm::vec3& point)
{
    const glm::vec3& start = m_startClampPosition;
    glm::vec3 clamped = point;
    if (m_movePlane == EMovePlane::Fight) {
        // Half-widths must not be negative, since std::clamp needs low <= high. With start 2 and
        // half-width 1, an x of 5 becomes 3.
        clamped.x = std::clamp(point.x, start.x - m_OxClamp, start.x + m_OxClamp);
        clamped.y = std::clamp(point.y, start.y - m_OyClamp, start.y + m_OyClamp);
    } else {
        clamped.z = std::clamp(point.z, start.z - m_OzBonusClamp, start.z + m_OzBonusClamp);
        clamped.y = std::clamp(point.y, start.y - m_OyBonusClamp, start.y + m_OyBonusClamp);
    }
    return clamped;
}

const engine::FieldTable<SquareClamp>& SquareClamp::Fields()
{
    static const auto table = engine::FieldTable<SquareClamp>{AbstractClamp::Fields()}
                                  .Add("m_OxClamp", &SquareClamp::m_OxClamp)
                                  .Add("m_OyClamp", &SquareClamp::m_OyClamp)
                                  .Add("m_OzBonusClamp", &SquareClamp::m_OzBonusClamp)
                                  .Add("m_OyBonusClamp", &SquareClamp::m_OyBonusClamp)
                                  .Add("m_centerOffset", &SquareClamp::m_centerOffset)
                                  .Add("m_centerBonusOffset", &SquareClamp::m_centerBonusOffset);
    return table;
}

} // namespace Game
