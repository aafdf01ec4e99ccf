/*
 * Checks the plain words made from content names, drag directions and bot indices, as a table of
 * results and expected texts.
 */
#include "PlayerWords.h"

#include <gtest/gtest.h>

namespace {

using namespace app;

TEST(PlayerWordsTest, NamesComeFromTheContentsNamesInPlainWords)
{
    struct Case {
        std::string named;
        std::string expected;
    };
    // A direction's small part is dropped: {50, -5} is only "to the right", while {-30, 40} keeps
    // both. Positive y is up. Bot indices start at 0, so 1 of 2 is "the second bot"; a lone bot or
    // an index of -1 gives "the bot".
    const Case sets[] = {
        {PlayerWords::WeaponSet("WeaponSetShopItemConfig_SwordShield"), "sword and shield"},
        {PlayerWords::WeaponSet("WeaponSetShopItemConfig_TwoSwords"), "two swords"},
        {PlayerWords::WeaponSet("icon_sword_shield"), "sword and shield"},
        {PlayerWords::WeaponSet("icon_two_swords"), "two swords"},
        {PlayerWords::WeaponSet(""), "a weapon set"},
        {PlayerWords::HandItem("Sword"), "sword"},
        {PlayerWords::HandItem("Axe (clone)"), "axe"},
        {PlayerWords::PoseHandle("LeftHandDummy"), "left hand"},
        {PlayerWords::PoseHandle("CenterDummy"), "center"},
        {PlayerWords::Direction({-30, 40}), "up and to the left"},
        {PlayerWords::Direction({50, -5}), "to the right"},
        {PlayerWords::Direction({0, -9}), "down"},
        {PlayerWords::Bot(0, 1), "the bot"},
        {PlayerWords::Bot(1, 2), "the second bot"},
        {PlayerWords::Bot(-1, 2), "the bot"},
    };
    for (const Case& row : sets) EXPECT_EQ(row.named, row.expected);
}

} // namespace
