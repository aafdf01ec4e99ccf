/*
 * Lists the glide duration and the stay-put distance by name in a field table built on the first
 * call.
 */
#include "game/fighters/posing/DummyConfig.h"

namespace Game {

const engine::FieldTable<DummyConfig>& DummyConfig::Fields()
{
    static const auto table = engine::FieldTable<DummyConfig>{}
                                  .Add("m_returnDuration", &DummyConfig::m_returnDuration)
                                  .Add("m_changeMagnitudeToMove", &DummyConfig::m_changeMagnitudeToMove);
    return table;
}

} // namespace Game
