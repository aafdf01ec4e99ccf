#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"
#include "game/flow/controllers/LevelWeaponSetItem.h"

#include <vector>

namespace Game {

// Base of the controllers of fight sub-levels.
class FightLevelInfo : public AbstractCustomLevelInfo {
public:
    using LevelWeaponSetItem = Game::LevelWeaponSetItem;

    // From the strike until the outcome: weapons break each other only then.
    bool IsFightState() const { return m_isFightState; }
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
    std::vector<LevelWeaponSetItem> m_levelWeaponSetItems;
};

} // namespace Game
