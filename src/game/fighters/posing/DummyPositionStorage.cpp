/*
 * Takes over a bot's stored pose as one item and later writes it onto the handles of its rig. The
 * item or the serialized fields must have supplied the rig and the positions before
 * SetDummyToSaveLocalPositions runs, or it does nothing. Positions are matched to handles by scene
 * object name, not by their place in the list.
 */
#include "game/fighters/posing/DummyPositionStorage.h"

#include "game/fighters/Enemy.h"
#include "game/fighters/posing/AvatarIKDummy.h"
#include "game/fighters/posing/IKController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>

namespace Game {

void DummyPositionStorage::SetDummyPositionStorageItem(const DummyPositionStorageItem& item)
{
    m_ikController = item.IKController;
    m_enemy = item.Enemy;
    m_weaponSet = item.WeaponSet;
    m_dummyPositionConfig = item.DummyPositionConfig;
    const Enemy* bot = m_enemy.Get();
    // Without a live bot the pose and weapon set are still kept; just the rotation offsets are
    // skipped.
    if (!bot) return;
    const std::vector<AvatarIKDummy*> goals = bot->GetSceneObject().GetComponentsInChildren<AvatarIKDummy>(true);
    // Offsets pair with goal handles by index and the shorter list sets the limit: with 5 goals
    // and 4 offsets the fifth goal keeps the offset it had.
    const std::size_t count = std::min(goals.size(), item.AvatarIKRotationEulerOffsets.size());
    for (std::size_t i = 0; i < count; ++i) goals[i]->SetRotationEulerOffset(item.AvatarIKRotationEulerOffsets[i]);
}

void DummyPositionStorage::SetDummyToSaveLocalPositions()
{
    const Game::IKController* rig = m_ikController.Get();
    // A pose for another set of handles would put some of them anywhere: it is left out whole.
    if (!rig || m_dummyPositionConfig.DummyControllerPositions().size() != rig->DummyControllers().size()) return;
    for (const auto& controller : rig->DummyControllers()) {
        DummyController* handle = controller.Get();
        // Equal counts do not prove equal names, so a handle without an item of its name stays
        // where it is.
        const auto* stored = handle ? GetDummyControllerPosition(*handle) : nullptr;
        if (!stored) continue;
        engine::Transform& transform = handle->GetTransform();
        transform.SetLocalPosition(stored->Position);
        // The offset is added in world space, so a turned or scaled parent does not bend it.
        transform.SetPosition(transform.Position() + m_dummyPositionOffset);
    }
}

const DummyPositionConfig::DummyControllerPositionItem* DummyPositionStorage::GetDummyControllerPosition(
    const DummyController& dummyController) const
{
    return m_dummyPositionConfig.GetDummyControllerPosition(dummyController.GetSceneObject().Name());
}

const engine::FieldTable<DummyPositionStorage>& DummyPositionStorage::Fields()
{
    // The bot reference is not in the table; it comes from SetDummyPositionStorageItem.
    static const auto table = engine::FieldTable<DummyPositionStorage>{}
                                  .Add("m_ikController", &DummyPositionStorage::m_ikController)
                                  .Add("m_weaponSet", &DummyPositionStorage::m_weaponSet)
                                  .Add("m_dummyPositionConfig", &DummyPositionStorage::m_dummyPositionConfig)
                                  .Add("m_dummyPositionOffset", &DummyPositionStorage::m_dummyPositionOffset);
    return table;
}

} // namespace Game
