/*
 * Describes a weapon set on sale: the set itself, its shop icon, its rarity and its bonus effect.
 * It adds these to the common shop item and overrides GetRewardItem to produce the owned record.
 */
#pragma once

#include "features/shop/configs/AbstractShopItemConfig.h"
#include "game/fighters/items/WeaponSet.h"

namespace Game {

// A weapon set of the shop.
class WeaponSetShopItemConfig : public Orvex::Modules::Shop::Configs::AbstractShopItemConfig {
public:
    // The numbers matter, since picture arrays are indexed by them: Common reads element 0 and
    // Epic element 3. Renumbering would shift the pictures.
    enum class WeaponRarityType { Common = 0, Special = 1, Legend = 2, Epic = 3 };
    // The combined effect is the sum of the two single ones, 1 + 2 = 3.
    enum class WeaponBonusEffect { Nothing = 0, BreaksShield = 1, BreaksSword = 2, BreaksShieldAndSword = 3 };

    // "[WeaponSetShopItemConfig Id=<id> WeaponSet=<set>]"
    std::string ToString() const override;
    // A new record of this set, in no slot.
    std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const override;

    // The accessor has the same name as its type, so inside this class the type must be written as
    // Game::WeaponSet.
    const Game::WeaponSet& WeaponSet() const { return m_weaponSet; }
    const engine::AssetReference& IconShop() const { return m_iconShop; }
    WeaponRarityType Rarity() const { return m_rarity; }
    WeaponBonusEffect BonusEffect() const { return m_bonusEffect; }

    static const engine::FieldTable<WeaponSetShopItemConfig>& Fields();

private:
    Game::WeaponSet m_weaponSet;
    engine::AssetReference m_iconShop;
    WeaponRarityType m_rarity = WeaponRarityType::Common;
    WeaponBonusEffect m_bonusEffect = WeaponBonusEffect::Nothing;
};

} // namespace Game
