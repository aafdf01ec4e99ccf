/*
 * Runs fight levels against the engine's DebugConsole and checks which debug pages they add, what
 * those pages change, and which frame timers stay behind. Pages are switched on by a remote key in
 * the config or by the local switch of GameDebugPages, in both cases before the level is made. A
 * level is then made, started, inspected through the console, and taken down with DeInitialize,
 * which must remove its loop page but not the content page.
 */
#include "FightLevelFixture.h"

#include "game/debug/GameDebugPages.h"
#include "game/flow/config/GameConfig.h"

#include "engine/core/BuildInfo.h"
#include "engine/debug/DebugConsole.h"
#include "engine/reactive/FrameTimers.h"

namespace controller_testing {
namespace {

class LevelDebugPagesTest : public FightLevelTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so the tests can take it for
        // granted that pages exist.
        if constexpr (!engine::IsDevelopmentBuild) GTEST_SKIP() << "release builds have no debug pages";
    }

    // Returns a count, not a yes or no, because pages may share a category: "Game" has two when
    // both kinds are on.
    int PagesOf(const char* category)
    {
        const auto& pages = engine.Extension<engine::DebugConsole>().Pages();
        return static_cast<int>(std::count_if(pages.begin(), pages.end(), [&](const auto& page) { return page.category == category; }));
    }
    // Counts the pending timers of the whole engine, so only differences between two readings mean
    // something.
    std::size_t Ticking() { return engine::FrameTimers::Of(engine).PendingCount(); }
};

// Every level used to add a loop page that stayed, ticking, after the level had gone.
TEST_F(LevelDebugPagesTest, ALevelsLoopPageGoesWithItAndTheContentPageIsAddedOnce)
{
    ASSERT_TRUE(config->SetJsonToConfig(Game::GameConfig::DebugConsoleRemoteKey, "true"));
    const std::size_t ticking = Ticking();
    TestCustomLevel* first = MakeLevel(1);
    Start(*first);
    EXPECT_EQ(PagesOf("Ads"), 1);
    EXPECT_EQ(PagesOf("Pinfray"), 1);
    EXPECT_EQ(PagesOf("Default"), 1);
    first->DeInitialize();
    EXPECT_EQ(PagesOf("Ads"), 0);
    EXPECT_EQ(PagesOf("Pinfray"), 1) << "the content page stays for the run";
    // Read after the first loop page is gone while the content page stays, so the second level may
    // add exactly one to it.
    const std::size_t tickingBetween = Ticking();

    TestCustomLevel* second = MakeLevel(1);
    Start(*second);
    EXPECT_EQ(PagesOf("Ads"), 1);
    EXPECT_EQ(PagesOf("Pinfray"), 1);
    EXPECT_EQ(Ticking(), tickingBetween + 1) << "one more watch, of the new loop page";
    second->DeInitialize();
    EXPECT_EQ(Ticking(), tickingBetween);
    EXPECT_GT(tickingBetween, ticking) << "the content page's watch lasts";
}

TEST_F(LevelDebugPagesTest, WithoutEitherSwitchALevelAddsNoPage)
{
    TestCustomLevel* level = MakeLevel(1);
    Start(*level);
    EXPECT_TRUE(engine.Extension<engine::DebugConsole>().Pages().empty());
    level->DeInitialize();

    engine.Extension<Game::Debug::GameDebugPages>().SetLocalSwitch(true);
    level = MakeLevel(1);
    Start(*level);
    EXPECT_EQ(PagesOf("Game"), 2) << "the loop's and the content's";
    level->DeInitialize();
}

// The player the content page changes is the level's.
TEST_F(LevelDebugPagesTest, TheFighterPageDressesThePlayerByTheShopsIds)
{
    engine.Extension<Game::Debug::GameDebugPages>().SetLocalSwitch(true);
    TestCustomLevel* level = MakeLevel(1);
    Start(*level);
    auto& console = engine.Extension<engine::DebugConsole>();
    // An enum field takes an enumerator's name here and a plain number further down, where 15
    // gives jedy_nails_pair.
    ASSERT_TRUE(console.Set("Pinfray", "PlayerSkinType", "girl_3"));
    EXPECT_EQ(player->PlayerSkin, Game::Player::PlayerSkinType::girl_3);
    // Run reports that the command was found and called; the missing shop item shows up only as a
    // logged error.
    ASSERT_TRUE(console.Run("Pinfray", "ChangeSkin"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "NAME PersonSkinShopItemConfig_girl_3 NOT FOUND"));
    ASSERT_TRUE(console.Set("Pinfray", "PlayerNailsWeaponType", 15));
    EXPECT_EQ(player->PlayerNailsWeapon, Game::Player::PlayerNailsWeaponType::jedy_nails_pair);
    EXPECT_TRUE(console.Run("Pinfray", "ChangeWeapon"));

    EXPECT_EQ(console.Shown("Game", "SubLevelIds"), "fight_a\n\rfight_b");
    level->DeInitialize();
}

} // namespace
} // namespace controller_testing
