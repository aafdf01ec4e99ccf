/*
 * Holds the centre and move plane that concrete clamps read when they limit a point; turning about
 * a pivot does nothing here, so clamps that support it override it.
 */
#include "game/fighters/posing/clamps/AbstractClamp.h"

#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {

void AbstractClamp::Setup(const glm::vec3& center, EMovePlane movePlane)
{
    m_startClampPosition = center;
    m_playerCenter = center;
    m_movePlane = movePlane;
}

void AbstractClamp::RotateDummyAround(const glm::vec3&, float) {}

const engine::FieldTable<AbstractClamp>& AbstractClamp::Fields()
{
    static const auto table = engine::FieldTable<AbstractClamp>{}.Add("m_startClampPosition", &AbstractClamp::m_startClampPosition);
    return table;
}

} // namespace Game
