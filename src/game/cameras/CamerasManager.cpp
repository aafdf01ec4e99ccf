/*
 * Lists the two camera references for serialization and resolves the silhouette manager here,
 * where its type is complete, because the header only forward-declares it.
 */
#include "game/cameras/CamerasManager.h"

#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"

#include "engine/assets/RefCodec.h"

namespace Game {

const engine::FieldTable<CamerasManager>& CamerasManager::Fields()
{
    static const auto table = engine::FieldTable<CamerasManager>{}
                                  .Add("m_gameCamera", &CamerasManager::m_gameCamera)
                                  .Add("m_silhouetteCamerasManager", &CamerasManager::m_silhouetteCamerasManager);
    return table;
}

SilhouetteCamerasManager* CamerasManager::SilhouetteCamerasManager() const
{
    return m_silhouetteCamerasManager.Get();
}

} // namespace Game
