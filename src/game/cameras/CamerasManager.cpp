#include "game/cameras/CamerasManager.h"

#include "engine/assets/RefCodec.h"

namespace Game {

const engine::FieldTable<CamerasManager>& CamerasManager::Fields()
{
    static const auto table = engine::FieldTable<CamerasManager>{}.Add("m_gameCamera", &CamerasManager::m_gameCamera);
    return table;
}

} // namespace Game
