/*
 * Exercises the debug console page both against a booted game and against bare recording services.
 * In the first case an option set on the page changes the user's data, a per-frame watch refreshes
 * what the page shows, and buttons drive the running level; saved data is read straight from the
 * store to tell changed from saved. In the second there is no game loop, and the page must still
 * work for the services it does get.
 */
#include "tests/src/game/flow/GameLoopFixture.h"

#include "game/debug/DebugGame.h"
#include "game/debug/GameDebugPages.h"
#include "game/flow/levels/LevelLoader.h"
#include "modules/core/ModulesController.h"
#include "services/ads/AdEvents.h"

#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Orvex::GameCore::testing {
namespace {

using Game::Debug::DebugGamePage;
using nlohmann::ordered_json;

// The game loop's debug page over the started game, its services from the game's container
// and the loader of the game scene.
class DebugGameTest : public GameLoopFixture {
protected:
    void AddPage()
    {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(StepUntilLevelShown());
        // The page's container is built on the game's, and the scene's loader is bound in it
        // alone, so the game's own container stays unchanged.
        pageServices = std::make_unique<engine::DiContainer>(application.Context().Container());
        pageServices->Bind<LevelLoader>().FromInstance(SceneLevelLoader());
        page = std::make_unique<DebugGamePage>(*pageServices, console());
    }
    engine::DebugConsole& console() { return engine.Extension<engine::DebugConsole>(); }
    // An option with no value to show gives JSON null, which fails a comparison instead of
    // throwing.
    ordered_json Shown(const char* category, const char* option) { return console().Shown(category, option).value_or(nullptr); }
    LevelInfo<>* ShownLevel() { return SceneLevelLoader()->CurrentLevel(); }

    // Declared before the page so that it is destroyed after it; the page is built from it.
    std::unique_ptr<engine::DiContainer> pageServices;
    std::unique_ptr<DebugGamePage> page;
};

TEST_F(DebugGameTest, ALevelNumberSetPlaysAtTheNextLevelStartAndThePageCatchesUpAFrameLater)
{
    AddPage();
    EXPECT_EQ(Shown("Game", "LevelNumber"), 1);
    EXPECT_EQ(Shown("Game", "LevelId"), "fight_01");

    ASSERT_TRUE(console().Set("Game", "LevelNumber", 5));
    // The number is counted from 1 and the index from 0, so 5 becomes 4.
    EXPECT_EQ(Profile().CurrentLevelIndex.Value(), 4);
    EXPECT_EQ(Shown("Game", "LevelId"), "fight_01") << "refreshed by the per-frame watch";
    engine.Step();
    EXPECT_EQ(Shown("Game", "LevelNumber"), 5);
    EXPECT_EQ(Shown("Game", "LevelId"), "fight_05");
    // The stored profile still holds index 0 at this point; it is written later, in the course of
    // the game loop.
    EXPECT_EQ(nlohmann::json::parse(store.GetString("Modules.Core.Modules.Scripts.Model.User.User"))["CurrentLevelIndex"]["Value"], 0)
        << "not saved by the page";

    // Failing the level leads through the fail screen, an interstitial and the menu, which is the
    // way to a fresh level start where the new index is read.
    ASSERT_TRUE(console().Run("Game", "FailLevel"));
    ASSERT_TRUE(StepUntilIn("level_fail", 5));
    ads.CloseInterstitial();
    ASSERT_TRUE(StepUntilIn("menu"));
    Hub().OnStateComplete();
    ASSERT_TRUE(StepUntilLevelShown());
    EXPECT_EQ(SceneLevelLoader()->CurrentLevelId(), "fight_05_1");
    EXPECT_EQ(nlohmann::json::parse(store.GetString("Modules.Core.Modules.Scripts.Model.User.User"))["CurrentLevelNumber"], 5);
}

// A number below 1 would make an index before the catalogue's first level.
TEST_F(DebugGameTest, ALevelNumberBelowOneCountsAsOne)
{
    AddPage();
    for (int number : {0, -3}) {
        // Starting from 2 makes the clamp visible: 0 and -3 would give the indices -1 and -4, and
        // both have to end at 0.
        Profile().CurrentLevelIndex.SetValue(2);
        ASSERT_TRUE(console().Set("Game", "LevelNumber", number));
        EXPECT_EQ(Profile().CurrentLevelIndex.Value(), 0) << number;
        EXPECT_EQ(Shown("Game", "LevelNumber"), 1) << number;
    }
    engine.Step();
    EXPECT_EQ(Shown("Game", "LevelId"), "fight_01");
}

TEST_F(DebugGameTest, ACoinsCountSetIsSavedAtOnce)
{
    AddPage();
    ASSERT_TRUE(console().Set("User", "CoinsCount", 250));
    EXPECT_EQ(Resolve<User>()->CoinsCount(), 250.0);
    EXPECT_EQ(Shown("User", "CoinsCount"), 250);
    // No step lies between setting and reading, so a save put off to a later frame would fail
    // here.
    const auto stored = nlohmann::json::parse(store.GetString("Modules.Core.Modules.Scripts.Model.User.User"));
    // The order of the stored items is not relied on; the entry is found by its id.
    bool saved = false;
    for (const auto& item : stored["Items"])
        if (item["Id"] == "Coins") saved = item["Value"] == 250;
    EXPECT_TRUE(saved) << stored.dump();
}

// Asked for the level on screen, the loader leaves it as it is unless told to show it again.
TEST_F(DebugGameTest, ReloadLevelShowsTheShownSubLevelAfreshAndAnotherOneInItsPlace)
{
    AddPage();
    LevelInfo<>* before = ShownLevel();
    ASSERT_TRUE(console().Run("Game", "ReloadLevel"));
    // A different address tells a level that was made again from the one left in place; null,
    // while no level is there, does not count.
    ASSERT_TRUE(engine.StepUntil([&] { return ShownLevel() && ShownLevel() != before; }, 10));
    EXPECT_EQ(SceneLevelLoader()->CurrentLevelId(), "fight_01_1");
    EXPECT_TRUE(SceneLevelLoader()->IsLevelShowed());

    // The sub-level is an index from 0, so 1 asks for "fight_01_2".
    Profile().CurrentSubLevel.SetValue(1);
    ASSERT_TRUE(console().Run("Game", "ReloadLevel"));
    ASSERT_TRUE(engine.StepUntil([&] { return SceneLevelLoader()->CurrentLevelId() == "fight_01_2" && SceneLevelLoader()->IsLevelShowed(); }, 10));

    // Past the level's sub-levels there is nothing to show.
    before = ShownLevel();
    Profile().CurrentSubLevel.SetValue(2);
    ASSERT_TRUE(console().Run("Game", "ReloadLevel"));
    // The frames give a wrongly started reload time to show.
    engine.StepFrames(5);
    EXPECT_EQ(ShownLevel(), before);
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

// Records what the ads page asks of the service.
class RecordingAds : public Core::Ads::AdEvents {
public:
    // Calls are kept as text in the order made, so one list comparison checks both the calls and
    // their sequence.
    std::vector<std::string> calls;
    bool skipRewarded = false;
    bool skipInterstitial = false;

    bool IsSkipRewardedVideo() const override { return skipRewarded; }
    void SetIsSkipRewardedVideo(bool skip) override { skipRewarded = skip; }
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsSkipInterstitial() const override { return skipInterstitial; }
    void SetIsSkipInterstitial(bool skip) override { skipInterstitial = skip; }
    bool IsInterstitialAvailable() const override { return false; }
    void TryShowRewardedVideo(Core::Ads::AdCallback onClosed, Core::Ads::AdCallback, Core::Ads::AdCallback, Core::Ads::AdErrorCallback,
        std::string_view placement) override
    {
        // Of the callbacks, just the presence of onClosed is recorded; the page's button passes
        // none, hence the false in the expected text.
        calls.push_back(fmt::format("TryShowRewardedVideo({}, '{}')", static_cast<bool>(onClosed), placement));
    }
    bool ShowInterstitial(std::string_view placement) override
    {
        calls.push_back(fmt::format("ShowInterstitial('{}')", placement));
        return true;
    }
    void DisplayBanner() override { calls.emplace_back("DisplayBanner"); }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    void ClearInterstitialTimer() override { calls.emplace_back("ClearInterstitialTimer"); }
    void StopInterstitialCooldown() override { calls.emplace_back("StopInterstitialCooldown"); }
    void OnShareAdsDataValueSet(Core::Analytics::AnalyticsStatus) override {}
};

TEST(DebugGameServicesTest, TheAdsAndAnalyticsPagesReachTheirServices)
{
    engine::LogCapture log;
    engine::Engine engine;
    RecordingAds recordingAds;
    RecordingAnalytics analytics;
    engine::DiContainer services;
    services.Bind<Core::Ads::IAds>().FromInstance(&recordingAds);
    services.Bind<Core::Analytics::IAnalytics>().FromInstance(&analytics);
    // The console belongs to the engine, and the page adds its options to it on construction, so
    // the page comes before the first Run.
    DebugGamePage page(services, engine.Extension<engine::DebugConsole>());
    auto& console = engine.Extension<engine::DebugConsole>();

    for (const char* button : {"ShowRewardedVideo", "DisplayBanner", "HideBanner", "ShowInterstitial", "ClearInterstitialTimer"})
        EXPECT_TRUE(console.Run("Ads", button)) << button;
    EXPECT_THAT(recordingAds.calls, ElementsAre("TryShowRewardedVideo(false, '')", "DisplayBanner", "HideBanner", "ShowInterstitial('')",
                                        "ClearInterstitialTimer"));
    // The two skip flags are set one at a time, so a mix-up between them would show.
    EXPECT_TRUE(console.Set("Ads", "IsSkipRewardedVideo", true));
    EXPECT_TRUE(recordingAds.skipRewarded);
    EXPECT_FALSE(recordingAds.skipInterstitial);
    EXPECT_TRUE(console.Set("Ads", "IsSkipInterstitial", true));
    EXPECT_TRUE(recordingAds.skipInterstitial);

    EXPECT_TRUE(console.Run("Analytics", "TestEvent"));
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].name, "test_event");
    EXPECT_TRUE(analytics.sent[0].parameters.Empty());
    EXPECT_EQ(analytics.sent[0].type, Core::Analytics::AnalyticsType::All);
    EXPECT_TRUE(analytics.sent[0].trackDefaultParams);

    // Without the loop's services the game buttons do nothing.
    for (const char* button : {"CompleteLevel", "FailLevel", "RestartLevel", "ReloadLevel", "FortuneWheelModule", "UserSave"})
        EXPECT_TRUE(console.Run("Game", button)) << button;
}

} // namespace
} // namespace Orvex::GameCore::testing
