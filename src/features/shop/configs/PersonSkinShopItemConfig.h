#pragma once

#include "features/shop/configs/AbstractShopItemConfig.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"

#include <memory>
#include <vector>

namespace Game {

// A fighter skin of the shop, with the weapon sets that come with it.
class PersonSkinShopItemConfig : public Orvex::Modules::Shop::Configs::AbstractShopItemConfig {
public:
    enum class PersonSkinRarityType { Common = 0, Special = 1, Legend = 2, Epic = 3 };

    // "[PersonSkinShopItemConfig Id=<id> WeaponSets=[<id>, <id>]]"
    std::string ToString() const override;
    // A new equipable record of this skin.
    std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const override;

    const std::vector<std::shared_ptr<WeaponSetShopItemConfig>>& WeaponConfigs() const { return m_weaponConfigs; }
    const engine::AssetReference& IconShop() const { return m_iconShop; }
    PersonSkinRarityType PersonSkinRarity() const { return personSkinRarity; }

    static const engine::FieldTable<PersonSkinShopItemConfig>& Fields();

private:
    std::vector<std::shared_ptr<WeaponSetShopItemConfig>> m_weaponConfigs;
    engine::AssetReference m_iconShop;
    PersonSkinRarityType personSkinRarity = PersonSkinRarityType::Common;
};

} // namespace Game
