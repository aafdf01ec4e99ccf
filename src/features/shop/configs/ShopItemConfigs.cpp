/*
 * Turns the two concrete shop configs, weapon sets and fighter skins, into player records and log
 * text. GetRewardItem builds a record that carries the config's Id, which is how an owned item is
 * matched to its config later. Each field table extends the one of AbstractShopItemConfig.
 */
#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"

#include <fmt/format.h>

namespace Game {

std::string WeaponSetShopItemConfig::ToString() const
{
    return fmt::format("[WeaponSetShopItemConfig Id={0} WeaponSet={1}]", Id, m_weaponSet.ToString());
}

std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> WeaponSetShopItemConfig::GetRewardItem() const
{
    // Each call makes a separate record, so changing the slot of one does not touch another.
    // SlotIndex keeps its default of -1 here, and whoever grants the set assigns a slot.
    auto item = std::make_shared<WeaponSetItem>();
    item->SetId(Id);
    item->SetValue(1.0);
    return item;
}

const engine::FieldTable<WeaponSetShopItemConfig>& WeaponSetShopItemConfig::Fields()
{
    static const auto table = engine::FieldTable<WeaponSetShopItemConfig>{AbstractShopItemConfig::Fields()}
                                  .Add("m_weaponSet", &WeaponSetShopItemConfig::m_weaponSet)
                                  .Add("m_iconShop", &WeaponSetShopItemConfig::m_iconShop)
                                  .Add("m_rarity", &WeaponSetShopItemConfig::m_rarity)
                                  .Add("m_bonusEffect", &WeaponSetShopItemConfig::m_bonusEffect);
    return table;
}

std::string PersonSkinShopItemConfig::ToString() const
{
    std::string sets;
    // Sets with ids a and b print as "a, b": the separator goes in only once there is text before
    // it. A null config is not dereferenced and adds no id.
    for (const auto& config : m_weaponConfigs) {
        if (!sets.empty()) sets += ", ";
        if (config) sets += config->Id;
    }
    return "[PersonSkinShopItemConfig Id=" + Id + " WeaponSets=[" + sets + "]]";
}

std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> PersonSkinShopItemConfig::GetRewardItem() const
{
    // The record's constructor marks it equipable, and that is what makes CanEquip true for skins.
    auto item = std::make_shared<PersonSkinItem>();
    item->SetId(Id);
    item->SetValue(1.0);
    return item;
}

const engine::FieldTable<PersonSkinShopItemConfig>& PersonSkinShopItemConfig::Fields()
{
    // The key personSkinRarity has no m_ prefix, unlike its neighbours, and must match the stored
    // data exactly.
    static const auto table = engine::FieldTable<PersonSkinShopItemConfig>{AbstractShopItemConfig::Fields()}
                                  .Add("m_weaponConfigs", &PersonSkinShopItemConfig::m_weaponConfigs)
                                  .Add("m_iconShop", &PersonSkinShopItemConfig::m_iconShop)
                                  .Add("personSkinRarity", &PersonSkinShopItemConfig::personSkinRarity);
    return table;
}

} // namespace Game
