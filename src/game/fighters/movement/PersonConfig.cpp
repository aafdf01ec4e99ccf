/*
 * Tests the shared movement values for a platform tilt and lists them in the field table through
 * which the engine reaches them by name.
 */
#include "game/fighters/movement/PersonConfig.h"

#include "engine/serialization/codecs/AnimationCurveCodec.h"

#include <cmath>

namespace Game {

bool PersonConfig::IsTilted() const
{
    // The tolerance absorbs float residue and the sign does not matter: -5 counts as tilted,
    // 0.000001 as level.
    return std::abs(m_angle) > 1e-5f;
}

const engine::FieldTable<PersonConfig>& PersonConfig::Fields()
{
    // Built on the first call and shared afterwards; a value missing from this list is not in the
    // table.
    static const auto table = engine::FieldTable<PersonConfig>{}
                                  .Add("m_ease", &PersonConfig::m_ease)
                                  .Add("m_angleRotationDuration", &PersonConfig::m_angleRotationDuration)
                                  .Add("m_platformEndPointOffsetOy", &PersonConfig::m_platformEndPointOffsetOy)
                                  .Add("m_jumpForce", &PersonConfig::m_jumpForce)
                                  .Add("m_jumpDuration", &PersonConfig::m_jumpDuration)
                                  .Add("m_forwardRawSpeed", &PersonConfig::m_forwardRawSpeed)
                                  .Add("m_upOffset", &PersonConfig::m_upOffset)
                                  .Add("m_angle", &PersonConfig::m_angle);
    return table;
}

} // namespace Game
