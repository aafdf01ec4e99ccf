/*
 * Checks the shop item configs for person skins and weapon sets: their text forms, whether they
 * can be equipped, and the inventory items they create. The weapon set is read from JSON by a
 * shared helper, while the skins are built in code with only an Id.
 */
#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"

#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

Game::WeaponSetShopItemConfig SwordAndShield()
{
    Game::WeaponSetShopItemConfig config;
    std::string error;
    const nlohmann::ordered_json authored = {{"Id", "WeaponSetShopItemConfig_Duo"},
        {"m_weaponSet", {{"m_handItemAssetReferences", {{{"asset", std::string(32, 'a')}}, {{"asset", std::string(32, 'b')}}}}}}};
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    // On failure the config is still returned and the parse error is printed.
    EXPECT_TRUE(engine::JsonRecord::FromJson(authored, config, error)) << error;
    return config;
}

TEST(ShopItemConfigsTest, TheTextFormsNameTheIdsAndEveryReference)
{
    const Game::WeaponSetShopItemConfig sets = SwordAndShield();
    // The references keep their authored order, the "a" one first.
    const std::string references = "[WeaponSet HandItemAssetReferences=[" + std::string(32, 'a') + ", " + std::string(32, 'b') + "]]";
    EXPECT_EQ(sets.WeaponSet().ToString(), references);
    EXPECT_EQ(sets.ToString(), "[WeaponSetShopItemConfig Id=WeaponSetShopItemConfig_Duo WeaponSet=" + references + "]");

    Game::PersonSkinShopItemConfig skin;
    skin.Id = "PersonSkinShopItemConfig_stick_0";
    // Without any weapon sets the list is printed as empty brackets, not left out.
    EXPECT_EQ(skin.ToString(), "[PersonSkinShopItemConfig Id=PersonSkinShopItemConfig_stick_0 WeaponSets=[]]");
}

TEST(ShopItemConfigsTest, ASkinIsEquipableAndANewSetIsInNoSlot)
{
    const Game::WeaponSetShopItemConfig sets = SwordAndShield();
    Game::PersonSkinShopItemConfig skin;
    skin.Id = "PersonSkinShopItemConfig_stick_0";
    EXPECT_TRUE(skin.CanEquip());
    EXPECT_FALSE(sets.CanEquip());

    auto item = std::dynamic_pointer_cast<Game::WeaponSetItem>(sets.GetRewardItem());
    ASSERT_NE(item, nullptr);
    // A new set is owned but not in use; -1 stands for no slot.
    EXPECT_EQ(item->SlotIndex, -1);
    EXPECT_EQ(item->Value(), 1.0);
    EXPECT_EQ(item->ToString(), "[WeaponSetItem Id=WeaponSetShopItemConfig_Duo SlotIndex=-1]");
    auto owned = std::dynamic_pointer_cast<Game::PersonSkinItem>(skin.GetRewardItem());
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->ToString(), "[PersonSkinItem Id=PersonSkinShopItemConfig_stick_0]");
}

} // namespace
