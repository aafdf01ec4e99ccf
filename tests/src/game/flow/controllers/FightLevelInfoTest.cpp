/*
 * Runs the fight controller through simulated time and checks when its phases begin, who wins,
 * what reaches the hub and the session, and what is left after teardown. Longer tests step the
 * engine until a camera state, a list or an event shows that the next phase has come. Shorter ones
 * signal deaths or call AcceptResult to reach an outcome without a fight. The level's results show
 * the decision and the fixture's reports show when the hub heard of it, often after a delay, so
 * the two are checked separately. Durations are differences between readings of Now, with a
 * tolerance because a step is a whole frame.
 */
#include "FightLevelFixture.h"

#include "features/results/MoneyProfitData.h"
#include "features/results/ResultTitleWidgetData.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/flow/session/SessionArgs.h"

#include <glm/trigonometric.hpp>

#include <cmath>

using namespace controller_testing;

namespace {

// Each bot takes its pose 1.0 s after the previous one finished, then the player's pose phase
// opens the weapon-set row; a pick lets the player drag the handles; the start button runs the
// fight into slow motion; a kill wins; the result waits for the continue button on the first of
// two sub-levels, and the curtain reports the level 1.0 s after the press.
TEST_F(FightLevelTest, AFightGoesThroughItsPhasesOnTime)
{
    TestCustomLevel* level = MakeLevel(2);
    Start(*level);
    EXPECT_EQ(gameData.AbstractCustomLevelInfo.Get(), level);
    // Half a second without entering the sub-level start state shows that initialising the level
    // does not by itself set the fighters moving.
    StepSeconds(0.5f);
    EXPECT_EQ(CameraState(), "menu") << "behind the menu the fighters wait";

    const float entered = Now();
    EnterSubLevelStart();
    engine.StepFrames(1);
    EXPECT_EQ(CameraState(), "enemy_pose") << "started from the menu: the move begins at once";

    const float poseDuration = config->EnemySetPoseDuration();
    ASSERT_TRUE(engine.StepUntil([&] { return level->SelectViewEnemyIndex().Value() == 1; }, 600));
    // The index turns to 1 when the first bot is done: 1.0 s of waiting plus one pose.
    EXPECT_NEAR(Now() - entered, 1.0f + poseDuration, 0.05f);
    ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "user_pose"; }, 600));
    // Two bots make two such rounds, and the tolerance doubles with them.
    EXPECT_NEAR(Now() - entered, 2.0f * (1.0f + poseDuration), 0.1f);
    EXPECT_FALSE(hud->EventWeaponSetSelected.Empty()) << "the row is open and listened to";

    EXPECT_FALSE(dummyManager->IsListening());
    // A default-made config is enough, since the level only has to hear that a pick was made.
    const Game::WeaponSetShopItemConfig picked;
    hud->EventWeaponSetSelected.Raise(picked);
    EXPECT_TRUE(dummyManager->IsListening()) << "after the pick the player drags the handles";
    // One pick closes the row: its listener is gone, so a second pick would reach no one.
    EXPECT_TRUE(hud->EventWeaponSetSelected.Empty());

    signals->Fire(Game::FightSignals::OnPush, 0);
    engine.StepFrames(1);
    EXPECT_EQ(CameraState(), "run_animation");
    ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "run_pose"; }, 600));
    // The player started at x = -4 and the first bot at x = 2, 6 units apart, so a distance below
    // 4.1 shows that the run closed the gap before the fight pose began.
    const glm::vec3 toBot = level->Enemies().front()->GetTransform().Position() - player->GetTransform().Position();
    EXPECT_LT(glm::length(toBot), 4.1f);
    EXPECT_TRUE(level->IsFightState());
    const float slowing = Now();
    // The small allowance is for a tween that may end a rounding error away from 0.3.
    ASSERT_TRUE(engine.StepUntil([&] { return engine.Time().TimeScale() <= 0.3f + 1e-4f; }, 600));
    EXPECT_NEAR(Now() - slowing, 0.5f, 0.05f);
    // The physics step shrinks with the time scale, 0.02 * 0.3 = 0.006, so slow motion has as many
    // physics steps per frame as normal speed.
    EXPECT_NEAR(engine.Time().FixedStep(), 0.006f, 1e-5f);

    for (const auto& bot : std::vector<engine::Ref<Game::Enemy>>(level->Enemies())) Kill(bot.Get());
    // Two deaths, one outcome: the win comes with the last bot. The 1 and 3 in the text are delays
    // in seconds, and the checks below find them again as the return to normal speed and the wait
    // for the continue button.
    ASSERT_EQ(level->results, std::vector<std::string>{"ShowLevelResult(true, 1, 3, [you])"});
    const float won = Now();
    ASSERT_TRUE(engine.StepUntil([&] { return engine.Time().TimeScale() > 0.3f + 1e-3f; }, 600));
    EXPECT_NEAR(Now() - won, 1.0f, 0.05f) << "normal speed comes back after the finish delay";
    ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "result"; }, 600));

    const float accepted = Now();
    // A listener on the click event is the sign that the button is on offer; raising the event
    // earlier would reach no one.
    ASSERT_TRUE(engine.StepUntil([&] { return !hud->EventContinueBtnClicked.Empty(); }, 600));
    EXPECT_NEAR(Now() - accepted, 3.0f, 0.05f);
    EXPECT_EQ(engine.Time().TimeScale(), 1.0f);
    EXPECT_NEAR(engine.Time().FixedStep(), PhysicsStep, 1e-6f);
    EXPECT_TRUE(session.LastSessionData()->IsWin);
    EXPECT_TRUE(reports.empty()) << "the first of two sub-levels waits for the player";
    hud->EventContinueBtnClicked.Raise();
    const float pressed = Now();
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 600));
    EXPECT_NEAR(Now() - pressed, 1.0f, 0.05f);
    EXPECT_EQ(reports.size(), 1u);
    // The press used up the listener, so a second click could not report the level again.
    EXPECT_TRUE(hud->EventContinueBtnClicked.Empty());
}

TEST_F(FightLevelTest, TheNextSubLevelMovesItsFightersAfterTheTransition)
{
    // Marks this as a later sub-level of the run, so the fighters wait out the transition instead
    // of moving at once.
    gameData.IsFirstSublevelRun = false;
    TestCustomLevel* level = MakeLevel(1);
    // Entered before Start, the reverse of the test above: the level must also begin its moves
    // when the state is already current as it initialises.
    EnterSubLevelStart();
    Start(*level);
    engine.StepFrames(1);
    EXPECT_FALSE(level->IsTargetPos());
    const float started = Now();
    ASSERT_TRUE(engine.StepUntil([&] { return level->IsTargetPos(); }, 600));
    EXPECT_NEAR(Now() - started, config->TransitionSublevelsDuration(), 0.05f);
    EXPECT_EQ(CameraState(), "enemy_pose");
}

// Who wins, from the order of the deaths; deaths in one frame count in the order reported.
TEST_F(FightLevelTest, TheDeathsDecideTheOutcome)
{
    struct Case {
        const char* name;
        int bots;
        std::vector<int> deaths; // bot index, or -1 for the player
        std::vector<std::string> results;
        bool isWin;
    };
    // The names in the brackets are the winners at the deciding death. In the last row Bot0 is
    // still listed although it dies straight afterwards, because the player's death had already
    // settled the outcome.
    const std::vector<Case> cases = {
        {"the only bot dies", 1, {0}, {"ShowLevelResult(true, 1, 3, [you])"}, true},
        {"the first of two dies", 2, {0}, {}, false},
        {"both bots die", 2, {1, 0}, {"ShowLevelResult(true, 1, 3, [you])"}, true},
        {"the player dies before two bots", 2, {-1}, {"ShowLevelResult(false, 1, 3, [Bot0, Bot1])"}, false},
        {"the last bot, then the player", 1, {0, -1}, {"ShowLevelResult(true, 1, 3, [you])"}, true},
        {"the player, then the last bot", 1, {-1, 0}, {"ShowLevelResult(false, 1, 3, [Bot0])"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCustomLevel* level = MakeLevel(c.bots);
        Start(*level);
        // Copied before the first death, so that an index in a row's deaths keeps meaning the same
        // bot: {1, 0} kills Bot1 and then Bot0.
        const std::vector<engine::Ref<Game::Enemy>> bots = level->Enemies();
        for (int death : c.deaths) Kill(death < 0 ? static_cast<Game::PersonBase*>(player) : bots[static_cast<std::size_t>(death)].Get());
        EXPECT_EQ(level->results, c.results);
        EXPECT_EQ(level->IsWin(), c.isWin);
        // A row without an outcome is still undecided, so there is no win or loss state to
        // compare.
        if (!c.results.empty()) {
            EXPECT_EQ(level->IsGameState().Value(), c.isWin ? Game::AbstractCustomLevelInfo::GameState::win : Game::AbstractCustomLevelInfo::GameState::loss);
        }
        // The level lets go of its services before its object is destroyed. Without this cleanup
        // its handlers and bots could take part in the next row's deaths.
        level->DeInitialize();
        engine.DestroyImmediate(level->GetSceneObject());
        engine.StepFrames(1);
        // The player outlives the levels and may have been killed in this row, so it is set up
        // afresh for the next one.
        player->Init(nullptr);
    }
}

// With the spawn point at x = -4 and the player platform tilted 15 degrees with a height of 0.2,
// both end points rise by |-4 tan 15| + 0.1, and the fighters take the angle.
TEST_F(FightLevelTest, TiltedPlatformsRaiseTheEndPoints)
{
    TestCustomLevel* level = MakeLevel(1);
    auto platform = [&](const char* name, float x, float angleZ) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform().SetParent(&level->GetTransform());
        object->GetTransform().SetPosition({x, 0, 0});
        object->GetTransform().SetEulerAngles({0, 0, angleZ});
        // The height of 0.2 is where the extra 0.1 in the expected rise comes from: half of the
        // platform's thickness.
        object->GetTransform().SetLocalScale({3, 0.2f, 1});
        engine::SceneObject* stand = engine::SceneObject::Create("Stand");
        stand->GetTransform().SetParent(&object->GetTransform());
        // A world position set after parenting, so the stand point is at y = 1 whatever the
        // platform's tilt and scale.
        stand->GetTransform().SetPosition({x, 1, 0});
        return &object->GetTransform();
    };
    // Must come before Start, which reads the platforms while it initialises the level.
    level->SetPlatforms(platform("PlayerPlatform", -4, 15), platform("EnemyPlatform", 4, 15));
    EXPECT_TRUE(level->HasPlatforms());
    Start(*level);
    // The tangent of 15 degrees is about 0.268; times 4 that is 1.07, and with half the thickness
    // 1.17. The absolute value is needed because the spawn point lies at a negative x.
    const float rise = std::abs(-4.0f * std::tan(glm::radians(15.0f))) + 0.1f;
    EXPECT_NEAR(rise, 1.17f, 0.01f);
    EXPECT_NEAR(level->PlayerEndPoint()->Position().y, rise, 1e-4f);
    EXPECT_NEAR(level->EnemyEndPoint()->Position().y, rise, 1e-4f);
    EXPECT_NEAR(player->Config()->Angle(), 15.0f, 1e-3f);
    EXPECT_NEAR(player->Config()->UpOffset(), rise, 1e-4f);
    // The stand point sets the player's height, not the rise, which belongs to the end points and
    // the offset in its config.
    EXPECT_NEAR(player->GetTransform().Position().y, 1.0f, 1e-4f) << "the player stands on its platform's stand point";
}

// A level torn down in slow motion hands the next one normal speed and the step it found.
TEST_F(FightLevelTest, DeInitialisingInSlowMotionRestoresTimeScaleAndStep)
{
    TestCustomLevel* level = MakeLevel(1);
    Start(*level);
    level->SetTimeScale(0.3f, 0.5f, engine::Ease::Linear);
    // Stops 0.2 s into a tween of 0.5 s, so the teardown meets a scale that is still changing.
    StepSeconds(0.2f);
    ASSERT_LT(engine.Time().TimeScale(), 1.0f);
    level->DeInitialize();
    EXPECT_EQ(engine.Time().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine.Time().FixedStep(), PhysicsStep);
    // Longer than the 0.3 s the tween had left, so one that survived the teardown would have moved
    // the scale again by now.
    StepSeconds(1.0f);
    EXPECT_EQ(engine.Time().TimeScale(), 1.0f) << "the tween is gone";
    EXPECT_EQ(gameData.AbstractCustomLevelInfo.Get(), nullptr);
}

// A won sub-level with sub-levels left but no HUD on screen cannot offer the continue button:
// it goes on as if it had been pressed.
TEST_F(FightLevelTest, AWinWithSubLevelsLeftAndNoHudActsAsAContinuePress)
{
    TestCustomLevel* level = MakeLevel(1);
    // The HUD object is still there and only counts as hidden, so the level has to ask whether it
    // is shown and not just whether it exists.
    level->hudShown = false;
    Start(*level);
    // Accepts a win directly, with no delay and no deaths, so the wait measured below belongs to
    // the continue step alone.
    level->AcceptResult(true, 0.0f);
    EXPECT_EQ(log.Messages(engine::Log::Level::Warning).size(), 1u);
    EXPECT_TRUE(reports.empty());
    // As after a real press, the report follows 1.0 s later: none straight after the call and one
    // after 1.05 s.
    StepSeconds(1.05f);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NE(reports.front().find("OnLevelComplete"), std::string::npos);
}

TEST_F(FightLevelTest, TheLastSubLevelReportsAtOnceAndALossFails)
{
    // Index 1 is the last of the fixture's two sub-levels, so a win has nothing to continue to.
    user.Data().CurrentSubLevel.SetValue(1);
    TestCustomLevel* level = MakeLevel(1);
    Start(*level);
    // No frame is stepped between these calls and the checks, so both reports must be made inside
    // AcceptResult, without the button or the curtain's delay.
    level->AcceptResult(true, 0.0f);
    level->AcceptResult(false, 0.0f);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("OnLevelComplete"), std::string::npos);
    EXPECT_NE(reports[1].find("OnLevelFail"), std::string::npos);
}

TEST_F(FightLevelTest, TheSessionRecordGetsTheFightsCoins)
{
    TestCustomLevel* level = MakeLevel(1);
    Start(*level);
    gameData.CollectedCoins = 7;
    Kill(level->Enemies().front().Get());
    auto record = std::make_shared<Orvex::GameCore::SessionArgs>();
    // The level fills the record while the signal is being fired, so it can be read on the next
    // line.
    signals->Fire(record);
    // Looks the entry up without creating it, so a null here means that the level did not add one.
    const auto money = record->GetWidgetArgs<Orvex::ResultScreen::MoneyProfitData>();
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(money->IsWin);
    // The 7 collected coins are added to 100 for the won fight, and the same sum is kept in the
    // game data.
    EXPECT_EQ(money->SoftMoneyProfit, 107.0);
    EXPECT_EQ(gameData.EarnedCoins, 107);
    EXPECT_TRUE(record->GetWidgetArgs<Orvex::ResultScreen::ResultTitleWidgetData>()->IsWin);
}

// The player's run ends far from the bot: the bot wins with its dance, the player's body
// bursts and the loss is reported at once.
TEST_F(FightLevelTest, ARunThatEndsWithTheBotAliveIsLost)
{
    TestCustomLevel* level = MakeLevel(1);
    // Moving the holder takes the bot 10 units aside in z, and its run now ends at z = 20. The
    // player runs along z = 0, so the two do not meet.
    level->GetTransform().Find("Enemies")->SetPosition({2, 0, 10});
    level->EnemyEndPoint()->SetPosition({2, 0, 20});
    RunIntoTheFight(*level);
    ASSERT_TRUE(engine.StepUntil([&] { return !level->results.empty(); }, 900));
    // Both delays are 0, unlike the 1 and 3 of an outcome decided by a death, which is why the
    // report is already there without further stepping.
    EXPECT_EQ(level->results, std::vector<std::string>{"ShowLevelResult(false, 0, 0, [Bot0])"});
    EXPECT_EQ(level->Enemies().front()->PersonState(), Game::EPersonState::winner);
    // Nobody was killed: the loss comes from the run ending, so the player still counts as alive
    // although its body is gone.
    EXPECT_TRUE(player->IsAlive());
    EXPECT_EQ(player->GetPersonMesh(), nullptr) << "the body burst";
    EXPECT_EQ(CameraState(), "result");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NE(reports.front().find("OnLevelFail"), std::string::npos);
    EXPECT_FALSE(session.LastSessionData()->IsWin);
}

// A real fight: the unarmed player runs at the bot in its stored pose; the bot's blade decides.
TEST_F(FightLevelTest, TheBotsBladeReachingThePlayerLosesTheFight)
{
    TestCustomLevel* level = MakeLevel(1);
    RunIntoTheFight(*level);
    ASSERT_TRUE(engine.StepUntil([&] { return !level->results.empty(); }, 1800));
    EXPECT_EQ(level->results, std::vector<std::string>{"ShowLevelResult(false, 1, 3, [Bot0])"});
    // Fatal, because front() on an empty list would be undefined behaviour.
    ASSERT_FALSE(killedNames.empty());
    EXPECT_EQ(killedNames.front(), player->GetSceneObject().Name());
    // This loss carries the delays 1 and 3, so the report has to be waited for.
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 600));
    EXPECT_NE(reports.front().find("OnLevelFail"), std::string::npos);
}

} // namespace
