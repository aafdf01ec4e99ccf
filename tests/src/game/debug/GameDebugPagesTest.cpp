/*
 * Pins down two debug helpers with tables of expected results. The first test feeds a build flag
 * and two switches to the page gate and checks both the answer and the warning that goes with it.
 * The second turns the numbers behind the skin and weapon enums into shop ids and compares the
 * whole strings.
 */
#include "game/debug/CustomDebugGame.h"
#include "game/debug/GameDebugPages.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Debug::CustomDebugGame;
using Game::Debug::GameDebugPages;
using engine::Log::Level;

// A remote value used to put the pages into players' hands in release builds.
TEST(GameDebugPagesTest, OnlyDeveloperBuildsHaveThePagesAndThereEitherSwitchTurnsThemOn)
{
    // The rows cover all eight combinations of the three inputs. A warning is expected just where
    // the config switch is on without developer tools: {false, true, false} stays off and warns,
    // while {false, false, true} stays off in silence.
    const struct {
        bool developerTools, configSwitch, localSwitch, on, warned;
    } cases[] = {
        {true, false, false, false, false},
        {true, true, false, true, false},
        {true, false, true, true, false},
        {true, true, true, true, false},
        {false, false, false, false, false},
        {false, true, false, false, true},
        {false, false, true, false, false},
        {false, true, true, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.developerTools << test.configSwitch << test.localSwitch);
        // Built anew for each row, so that a warning logged by one row can't satisfy the next.
        engine::LogCapture log;
        EXPECT_EQ(GameDebugPages::AreOn(test.developerTools, test.configSwitch, test.localSwitch), test.on);
        EXPECT_EQ(log.Contains(Level::Warning, "release builds leave it out"), test.warned);
    }
}

TEST(CustomDebugGameTest, TheDebugSelectionsStandForTheShopsIdsExactly)
{
    using Skin = Game::Player::PlayerSkinType;
    for (int value = 0; value < 6; ++value)
        EXPECT_EQ(CustomDebugGame::SkinId(static_cast<Skin>(value)), "PersonSkinShopItemConfig_girl_" + std::to_string(value));
    // Six is the first number past the known skins and must give an empty id, not a string made up
    // from the number.
    EXPECT_EQ(CustomDebugGame::SkinId(static_cast<Skin>(6)), "");

    using Weapon = Game::Player::PlayerNailsWeaponType;
    // The position in this array is the enum's number, so the order matters. The separators follow
    // no single pattern (Long_Pair but Middle-Pair) and must stay as they are.
    const char* ids[] = {
        "WeaponSetShopItemConfig_Nails_Long_1",
        "WeaponSetShopItemConfig_Nails_Long_Pair",
        "WeaponSetShopItemConfig_Nails_Long-ShieldBag_1",
        "WeaponSetShopItemConfig_Nails_Long-ShieldSuitcase_1",
        "WeaponSetShopItemConfig_Nails_Middle_1",
        "WeaponSetShopItemConfig_Nails_Middle-Pair",
        "WeaponSetShopItemConfig_Nails_Middle-ShieldBag_1",
        "WeaponSetShopItemConfig_Nails_Middle-ShieldSuitcase_1",
        "WeaponSetShopItemConfig_Nails_Short-Pair",
        "WeaponSetShopItemConfig_Nails_Mace_1",
        "WeaponSetShopItemConfig_Nails_Mace-Pair",
        "WeaponSetShopItemConfig_Nails_Mace-ShieldBag_1",
        "WeaponSetShopItemConfig_Nails_Axe-1",
        "WeaponSetShopItemConfig_Nails_Axe-Pair",
        "WeaponSetShopItemConfig_Nails_Axe-ShieldBag_1",
        "WeaponSetShopItemConfig_Nails_Jedy-Pair",
    };
    for (int value = 0; value < 16; ++value) EXPECT_EQ(CustomDebugGame::WeaponSetId(static_cast<Weapon>(value)), ids[value]) << value;
    EXPECT_EQ(CustomDebugGame::WeaponSetId(static_cast<Weapon>(16)), "");
}

} // namespace
