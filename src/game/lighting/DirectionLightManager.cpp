/*
 * Maps the serialized name "m_light" to its field, in a table built once on the first call.
 */
#include "game/lighting/DirectionLightManager.h"

#include "engine/assets/RefCodec.h"

namespace Game {

const engine::FieldTable<DirectionLightManager>& DirectionLightManager::Fields()
{
    static const auto table = engine::FieldTable<DirectionLightManager>{}.Add("m_light", &DirectionLightManager::m_light);
    return table;
}

} // namespace Game
