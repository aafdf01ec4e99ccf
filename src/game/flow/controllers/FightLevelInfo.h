#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"
#include "game/flow/controllers/LevelWeaponSetItem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveProperty.h"

#include <vector>

namespace Game {

class Enemy;

// Base of the controllers of fight sub-levels.
class FightLevelInfo : public AbstractCustomLevelInfo {
public:
    using LevelWeaponSetItem = Game::LevelWeaponSetItem;

    // From the strike until the outcome: weapons break each other only then.
    bool IsFightState() const { return m_isFightState; }
    const std::vector<engine::Ref<Enemy>>& Enemies() const { return m_enemies; }
    // The enemy being posed while the enemies take their poses.
    const engine::ReadOnlyReactiveProperty<int>& SelectViewEnemyIndex() const { return m_selectViewEnemyIndex; }
    // Set on platform levels only.
    engine::Transform* PlayerPlatform() const { return m_playerPlatform.Get(); }
    // The sub-level's weapon-set offers, as authored.
    std::vector<LevelWeaponSetItem>& LevelWeaponSetItems() { return m_levelWeaponSetItems; }

    static const engine::FieldTable<FightLevelInfo>& Fields()
    {
        static const auto table = engine::FieldTable<FightLevelInfo>{}.Add("m_levelWeaponSetItems", &FightLevelInfo::m_levelWeaponSetItems);
        return table;
    }

protected:
    FightLevelInfo() = default;

    bool m_isFightState = false;
    std::vector<engine::Ref<Enemy>> m_enemies;
    engine::ReactiveProperty<int> m_selectViewEnemyIndex{0};
    engine::Ref<engine::Transform> m_playerPlatform;
    std::vector<LevelWeaponSetItem> m_levelWeaponSetItems;
};

} // namespace Game
