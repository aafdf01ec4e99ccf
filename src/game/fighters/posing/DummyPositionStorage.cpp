#include "game/fighters/posing/DummyPositionStorage.h"

#include "game/fighters/posing/DummyController.h"
#include "game/fighters/posing/IKController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Game {

void DummyPositionStorage::SetDummyPositionStorageItem(const DummyPositionStorageItem& item)
{
    m_dummyPositionConfig = item.DummyPositionConfig;
    m_weaponSet = item.WeaponSet;
    m_ikController = item.IKController;
}

void DummyPositionStorage::SetDummyToSaveLocalPositions()
{
    const Game::IKController* rig = m_ikController.Get();
    if (!rig) return;
    for (const auto& controller : rig->Controllers()) {
        DummyController* handle = controller.Get();
        if (!handle) continue;
        if (const auto* stored = m_dummyPositionConfig.GetDummyControllerPosition(handle->GetSceneObject().Name()))
            handle->GetTransform().SetLocalPosition(stored->Position);
    }
}

const engine::FieldTable<DummyPositionStorage>& DummyPositionStorage::Fields()
{
    static const auto table = engine::FieldTable<DummyPositionStorage>{}
                                  .Add("m_dummyPositionConfig", &DummyPositionStorage::m_dummyPositionConfig)
                                  .Add("m_weaponSet", &DummyPositionStorage::m_weaponSet)
                                  .Add("m_ikController", &DummyPositionStorage::m_ikController);
    return table;
}

} // namespace Game
