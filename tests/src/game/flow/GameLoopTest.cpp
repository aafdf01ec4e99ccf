#include "tests/src/game/flow/GameLoopFixture.h"

#include "game/flow/core/CustomGameCoreModule.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/states/CustomLoadingState.h"
#include "game/ui/TransactPanel.h"

#include "framework/loading/LoadingScreenController.h"
#include "framework/ui/GameUIPanels.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Orvex::GameCore::testing {
namespace {

class GameLoopTest : public GameLoopFixture {
protected:
    // A sub-level won a frame after its controller is there; back once the loop has moved on.
    void WinSubLevel()
    {
        ASSERT_TRUE(StepUntilLevelShown());
        engine.Step();
        Hub().OnLevelComplete();
        ASSERT_TRUE(engine.StepUntil([&] { return !IsIn("sublevel_start"); }, 5));
    }
    void LoseSubLevel()
    {
        ASSERT_TRUE(StepUntilLevelShown());
        engine.Step();
        Hub().OnLevelFail();
        ASSERT_TRUE(StepUntilIn("level_fail", 5));
    }
    bool GamePanelShown() { return Resolve<Core::UI::UIManager>()->IsShow(Game::UIPanels::GamePanel); }
};

TEST_F(GameLoopTest, TheLoadingScreenStaysUntilTheFirstSubLevelHasLoaded)
{
    InstallDoubles();
    application.Boot();
    std::int64_t loadedAt = -1;
    bool preloaded = false;
    Hub().StateExitSubscribers().Subscribe<CustomLoadingState>([&](BaseGameState&) {
        loadedAt = engine.Time().FrameCount();
        const LevelLoader* loader = SceneLevelLoader();
        preloaded = loader && loader->GetLoaders().count("fight_01_1") && loader->GetLoaders().at("fight_01_1")->IsLoaded().Value();
    });
    const auto loadingShown = [&] {
        for (engine::SceneObject* root : engine.Scenes().KeepAliveScene().RootObjects())
            if (auto* loading = root->GetComponentInChildren<Modules::Core::Loading::LoadingScreenController>(true))
                return loading->GetSceneObject().ActiveInHierarchy();
        return false;
    };
    ASSERT_TRUE(engine.StepUntil(loadingShown, 1000));
    ASSERT_TRUE(engine.StepUntil([&] { return !loadingShown(); }, 1000));
    EXPECT_TRUE(preloaded);
    EXPECT_GE(loadedAt, 0);
    EXPECT_LT(loadedAt, engine.Time().FrameCount());
}

TEST_F(GameLoopTest, ATwoFightLevelWonThenALevelLostSendTheLoopsEventsInOrder)
{
    engine::AudioListener::SetVolume(0.7f);
    ASSERT_TRUE(Boot());
    std::vector<bool> sessionsFired;
    const auto subscription = Resolve<engine::SignalBus>()->Subscribe<std::shared_ptr<SessionArgs>>(
        [&](const std::shared_ptr<SessionArgs>& session) { sessionsFired.push_back(session->IsWin); });
    // A new player's first level starts without the menu.
    EXPECT_FALSE(GameData().IsFirstSublevelRun);
    EXPECT_EQ(ads.cooldownsCleared, 1);

    WinSubLevel();
    ASSERT_TRUE(IsIn("sublevel_complete"));
    // While the interstitial runs the counter shows the sub-level just won.
    EXPECT_EQ(Profile().CurrentSubLevel.Value(), 0);
    engine.StepFrames(3);
    EXPECT_TRUE(IsIn("sublevel_complete"));
    ads.CloseInterstitial();
    EXPECT_EQ(Profile().CurrentSubLevel.Value(), 1);

    WinSubLevel();
    // No result screen yet: the return runs at once, muted while its interstitial lasts.
    ASSERT_TRUE(StepUntilIn("level_complete"));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(Profile().CurrentLevelIndex.Value(), 1);
    EXPECT_EQ(Profile().CurrentSubLevel.Value(), 0);
    EXPECT_TRUE(GameCoreDataModel()->LastSessionData()->IsWin);
    ads.CloseInterstitial();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);

    ASSERT_TRUE(StepUntilIn("menu"));
    EXPECT_TRUE(GameData().IsFirstSublevelRun);
    Hub().OnStateComplete();
    LoseSubLevel();
    EXPECT_FALSE(GameCoreDataModel()->LastSessionData()->IsWin);
    ads.CloseInterstitial();
    ASSERT_TRUE(StepUntilIn("menu"));

    EXPECT_THAT(analytics.Lines(), ElementsAre("game_complete_load {}", "game_start_sublevel {sublevel_number: 1}",
                                       "game_start_level {sublevel_number: 1}", "game_complete_sublevel {sublevel_number: 1}",
                                       "game_start_sublevel {sublevel_number: 2}", "game_complete_sublevel {sublevel_number: 2}",
                                       "game_complete_level {coins_earned: 0, sublevel_number: 2, attempts_count: 1}",
                                       "game_start_sublevel {sublevel_number: 1}", "game_start_level {sublevel_number: 1}",
                                       "game_fail_sublevel {sublevel_number: 1}", "game_fail_level {attempts_count: 1}"));
    EXPECT_THAT(ads.interstitials, ElementsAre("after_sublevel_completed", "after_result_screen", "after_level_failed"));
    EXPECT_FALSE(ads.Listening());
    EXPECT_THAT(sessionsFired, ElementsAre(true, false));
    Resolve<engine::SignalBus>()->TryUnsubscribe(subscription);
    // Saved on the way: the next level index, its number, the first sub-level.
    const auto stored = nlohmann::json::parse(store.GetString("Modules.Core.Modules.Scripts.Model.User.User"));
    EXPECT_EQ(stored["CurrentLevelIndex"]["Value"], 1);
    EXPECT_EQ(stored["CurrentSubLevel"]["Value"], 0);
    EXPECT_EQ(stored["CurrentLevelNumber"], 2);
    EXPECT_EQ(stored["AttemptsCount"], 1);
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

// Coins picked up in a lost level must not swell the reward of a later one.
TEST_F(GameLoopTest, CollectedCoinsStartAtZeroWithEveryLevel)
{
    ASSERT_TRUE(Boot());
    GameData().CollectedCoins = 12;
    LoseSubLevel();
    ads.CloseInterstitial();
    ASSERT_TRUE(StepUntilIn("menu"));
    EXPECT_EQ(GameData().CollectedCoins, 12);
    Hub().OnStateComplete();
    ASSERT_TRUE(StepUntilLevelShown());
    EXPECT_EQ(GameData().CollectedCoins, 0);
}

TEST_F(GameLoopTest, ARestartOfALostSubLevelPlaysItAgainWithOneRestartLessAndOneAttemptMore)
{
    EditLoopConfig([](nlohmann::ordered_json& config) { config["Restarts"] = 2; });
    ASSERT_TRUE(Boot());
    LoseSubLevel();
    EXPECT_EQ(GameCoreDataModel()->LastSessionData()->RestartsCount, 2);
    EXPECT_EQ(Loop()->GetInteger("restarts"), 1);

    // The return to the menu has started (no result screen); a restart still wins, and the
    // state it leaves keeps neither its ad handlers nor a muted sound.
    EXPECT_TRUE(ads.Listening());
    Hub().OnLevelRestart();
    EXPECT_EQ(Profile().AttemptsCount, 2);
    ASSERT_TRUE(StepUntilLevelShown());
    EXPECT_EQ(Profile().CurrentSubLevel.Value(), 0);
    EXPECT_FALSE(ads.Listening());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    ads.CloseInterstitial();
    engine.StepFrames(3);
    EXPECT_TRUE(IsIn("sublevel_start"));
}

TEST_F(GameLoopTest, AReplayOfTheWonLevelStepsTheIndexBackAndCountsItsAttemptsFromOne)
{
    ASSERT_TRUE(Boot());
    WinSubLevel();
    ASSERT_TRUE(StepUntilIn("sublevel_complete"));
    ads.FailInterstitial(); // handled as a close
    EXPECT_EQ(Profile().CurrentSubLevel.Value(), 1);
    WinSubLevel();
    ASSERT_TRUE(StepUntilIn("level_complete"));
    EXPECT_EQ(Profile().CurrentLevelIndex.Value(), 1);

    Hub().OnLevelRestart();
    EXPECT_EQ(Profile().CurrentLevelIndex.Value(), 0);
    EXPECT_EQ(Profile().AttemptsCount, 1);
    ASSERT_TRUE(StepUntilIn("level_start", 5));
    EXPECT_EQ(Profile().AttemptsCount, 1);
    EXPECT_EQ(Profile().AttemptsLevel, 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(ads.Listening());
}

TEST_F(GameLoopTest, ASecondReturnInOneEntryChangesNothingAndTheSoundComesBackAfterTheFinalFailedInterstitial)
{
    engine::AudioListener::SetVolume(0.7f);
    ASSERT_TRUE(Boot());
    WinSubLevel();
    ASSERT_TRUE(StepUntilIn("sublevel_complete"));
    ads.CloseInterstitial();
    ASSERT_TRUE(StepUntilLevelShown());
    // The final stage was lost: the panel that says so reports the sub-level won all the same.
    GameData().IsFinalFailed = true;
    Hub().OnLevelComplete();
    ASSERT_TRUE(StepUntilIn("level_complete"));
    Hub().OnReturnToMenu();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    ads.CloseInterstitial();
    ads.CloseInterstitial();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);
    EXPECT_THAT(ads.interstitials, ElementsAre("after_sublevel_completed", "after_final_failed"));
    ASSERT_TRUE(StepUntilIn("menu"));
}

TEST_F(GameLoopTest, AWonBonusLevelSendsNoLevelEventAndReturnsWithoutAnInterstitial)
{
    engine::AudioListener::SetVolume(0.7f);
    UseLevel("fight_01_1", "Tests.BonusLevel");
    UseLevel("fight_01_2", "Tests.BonusLevel");
    ads.showInterstitials = false;
    ASSERT_TRUE(Boot());
    WinSubLevel();
    WinSubLevel();
    ASSERT_TRUE(StepUntilIn("menu"));
    EXPECT_THAT(analytics.Lines(), ElementsAre("game_complete_load {}"));
    EXPECT_THAT(ads.interstitials, ElementsAre("after_sublevel_completed"));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);
}

TEST_F(GameLoopTest, ASubLevelThatCannotBeShownIsLostAndTheLevelStartsWaitForItsControllerEndsWithIt)
{
    std::filesystem::remove(content / "levels/fight_01_1.json");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StepUntilIn("level_fail"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "could not be shown"));

    // The template is back by the next try of the level, which loads it again and shows it;
    // only that level's start is reported.
    UseLevel("fight_01_1", "Tests.FightLevel");
    ads.CloseInterstitial();
    ASSERT_TRUE(StepUntilLevelShown());
    engine.StepFrames(3);
    EXPECT_THAT(analytics.Lines(), ElementsAre("game_complete_load {}", "game_fail_sublevel {sublevel_number: 1}",
                                       "game_fail_level {attempts_count: 1}", "game_start_level {sublevel_number: 1}"));
}

TEST_F(GameLoopTest, TheInGamePanelShowsThroughALevelAndHidesAtItsEnd)
{
    ASSERT_TRUE(Boot());
    auto* curtain = Resolve<Core::UI::UIManager>()->TryGetPanel<Game::UI::TransactPanel>(Game::UIPanels::TransactPanel);
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->IsOpen());
    ASSERT_TRUE(engine.StepUntil([&] { return GamePanelShown(); }, 60));

    LoseSubLevel();
    engine.StepFrames(2);
    EXPECT_FALSE(GamePanelShown());
    ads.CloseInterstitial();
    // The next level starts at once (index 0: no menu), before the panel's hide has ended.
    ASSERT_TRUE(StepUntilIn("level_start"));
    ASSERT_TRUE(engine.StepUntil([&] { return GamePanelShown(); }, 60));
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(GameLoopTest, EveryEventCarriesTheLevelNumberTheSubLevelIdAndTheCoins)
{
    ASSERT_TRUE(Boot());
    auto* module = dynamic_cast<CustomGameCoreModule*>(Resolve<Modules::Core::ModulesController>()->Container().GetActiveModule());
    ASSERT_NE(module, nullptr);
    Core::Analytics::AnalyticsParameters parameters;
    module->DefaultParameters(parameters);
    EXPECT_EQ(parameters, (Core::Analytics::AnalyticsParameters{{"level_number", 1}, {"sublevel_id", std::string("fight_01_1")}, {"coins", 0.0}}));
    EXPECT_EQ(analytics.sent.back().defaults.Find("sublevel_id") ? Core::Analytics::ToText(*analytics.sent.back().defaults.Find("sublevel_id")) : "",
        "fight_01_1");

    // Past the level's list during the level: its last id.
    Profile().CurrentSubLevel.SetValue(5);
    EXPECT_EQ(module->GetSublevelId(), "fight_01_2");
    // Right after the level was won, with the index moved on: the completed level's last id.
    Profile().CurrentSubLevel.SetValue(0);
    Profile().CurrentLevelIndex.SetValue(1);
    EXPECT_EQ(module->GetSublevelId(), "fight_01_2");
}

// The framework's plain states on the same graph: the menu even for the first level, the level
// events without the game's parameters, and a failure reported when no restart was left.
TEST_F(GameLoopTest, ThePlainStatesRunTheSameRoad)
{
    nlohmann::ordered_json graph = content.Read("animators/GameLoop.json");
    for (auto& state : graph["layers"][0]["states"]) {
        std::string& type = state["behaviours"][0]["type"].get_ref<std::string&>();
        type.replace(type.find("Custom"), 6, "");
    }
    content.Write("animators/GameLoop.json", graph);
    InstallDoubles();
    application.Boot();
    ASSERT_TRUE(engine.StepUntil([&] { return Resolve<StateManagerProxy>() && IsIn("menu"); }, 2000));
    ASSERT_TRUE(engine.StepUntil([&] { return Resolve<Core::UI::UIManager>()->IsShow(Game::UIPanels::MenuPanel); }, 60));

    Hub().OnStateComplete();
    WinSubLevel();
    WinSubLevel();
    // No result screen: back to the menu at once, with no interstitial.
    ASSERT_TRUE(StepUntilIn("menu"));
    Hub().OnStateComplete();
    LoseSubLevel();
    EXPECT_EQ(GameCoreDataModel()->LastSessionData()->RestartsCount, 0);
    EXPECT_EQ(Loop()->GetInteger("restarts"), 0);
    ASSERT_TRUE(StepUntilIn("menu"));

    EXPECT_THAT(analytics.Lines(), ElementsAre("game_complete_load {}", "game_start_level {}", "game_complete_level {attempts_count: 1}",
                                       "game_start_level {}", "game_fail_level {attempts_count: 1}"));
    EXPECT_TRUE(ads.interstitials.empty());
}

} // namespace
} // namespace Orvex::GameCore::testing
