/*
 * Plays the last stage of a level, a catapult throw at a destroyable target, from the won fight to
 * the report that ends the level. The tests make a level, win its fight, wait until the player is
 * seated and fire the power signal, after which the controller runs the throw and the reports list
 * shows the end. Seating has to come before the signal, since a throw power sent too early has no
 * effect. Coins, stored target parts and logged errors are then checked for a hit, a miss,
 * unusable configs, a restart and a level below the stage's first.
 */
#include "../../final/FinalStageFixture.h"

#include "features/results/MoneyProfitData.h"

#include <gtest/gtest.h>

namespace final_testing {
namespace {

class CustomLevelInfoTest : public FinalStageTest {
protected:
    CustomLevelInfoTest()
    {
        // The tests fire this signal themselves, in place of the aim bar. The balance starts at
        // zero, so what is read later is what the stage paid.
        signals->DeclareSignal<float>(Game::FightSignals::CatapultPower);
        user.SetCoinsCount(0.0);
    }

    // Through the fight to the win on the last sub-level.
    void WinTheFight(TestCustomLevel& level)
    {
        RunIntoTheFight(level);
        // Goes through a copy, so the loop does not depend on the level's own list staying
        // unchanged while the kills are being signalled.
        for (const auto& bot : std::vector<engine::Ref<Game::Enemy>>(level.Enemies())) Kill(bot.Get());
    }

    // Until the player sits in the catapult; the time it took.
    float UntilSeated()
    {
        bool seated = false;
        // The handler holds a reference to the local flag, so it has to be removed before the
        // function returns; a later raise would otherwise write to a variable that no longer
        // exists.
        const engine::Event<>::Id id = finalController->EventPlayerSitFinished.Add([&] { seated = true; });
        const float from = Now();
        // An EXPECT, because the fatal assertions of GoogleTest can be used only in functions that
        // return void. After a timeout the returned time is simply the whole wait.
        EXPECT_TRUE(engine.StepUntil([&] { return seated; }, 1200));
        finalController->EventPlayerSitFinished.Remove(id);
        return Now() - from;
    }

    // A won fight, then a throw at `power` that must end the stage as a miss and the level.
    void ThrowAndMiss(float power)
    {
        // MinLevel is the lowest level number with a final stage; one below it ends as a plain
        // win.
        TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel());
        std::vector<bool> finished;
        finalController->EventFinalFinished.Add([&](bool isWin) { finished.push_back(isWin); });
        WinTheFight(*level);
        UntilSeated();
        signals->Fire(Game::FightSignals::CatapultPower, power);
        ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 3000));
        // Exactly one element, so the stage ended once and as a miss. The level is still reported
        // complete, because the fight before it was won.
        EXPECT_EQ(finished, std::vector<bool>{false});
        EXPECT_TRUE(reports[0].starts_with("OnLevelComplete")) << reports[0];
    }

    // Sends out a fresh record for the listeners to fill and reads the coins from it. The record
    // travels as a shared pointer, so what they write is visible here once Fire returns. The local
    // name hides the fixture's session, which is an object of another type.
    std::shared_ptr<Orvex::ResultScreen::MoneyProfitData> FillSession()
    {
        auto session = std::make_shared<Orvex::GameCore::SessionArgs>();
        signals->Fire(session);
        return session->GetOrCreateWidgetArgs<Orvex::ResultScreen::MoneyProfitData>();
    }
};

TEST_F(CustomLevelInfoTest, AWonLastFightGoesToTheCatapultAndAThrowThatFinishesTheTargetCompletesTheLevelWithItsCoins)
{
    // With one part left, a throw that breaks a single part finishes the target, and the stored
    // count goes from 1 to 0.
    gameData.Data().CurrentFinalTargetRemainingParts = 1;
    TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel());
    WinTheFight(*level);
    UntilSeated();
    // CameraState knows a fixed list of names, and the catapult's camera state is not among them.
    EXPECT_EQ(CameraState(), "other") << "the catapult's aim";

    signals->Fire(Game::FightSignals::CatapultPower, 1.0f);
    const float tapped = Now();
    // Stops 0.1 s short of the delay. The parts to destroy are chosen when the throw begins, so an
    // empty list shows that it has not begun.
    StepSeconds(finalConfig->HideAimBarDelay() - 0.1f);
    EXPECT_TRUE(finalController->DestroyableFinalTargetParts().empty()) << "the bar stays a moment after the tap";
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 3000));
    EXPECT_GT(Now() - tapped, finalConfig->HideAimBarDelay());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("OnLevelComplete")) << reports[0];
    EXPECT_EQ(StoredRemaining(), 0);

    const auto money = FillSession();
    // The finished target adds 500 to the coins for completing the level; the miss in the next
    // test leaves that sum without them.
    EXPECT_DOUBLE_EQ(money->SoftMoneyProfit, config->NumberCoinsForCompletedLevel() + 500.0);
    EXPECT_EQ(money->Multiplier, finalConfig->SoftMoneyMultiplier());
}

TEST_F(CustomLevelInfoTest, AMissedThrowWithoutTheDefeatPanelPaysItsCoinsAndCompletesTheLevel)
{
    TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel());
    WinTheFight(*level);
    UntilSeated();
    signals->Fire(Game::FightSignals::CatapultPower, 0.0f);
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 3000));
    EXPECT_TRUE(reports[0].starts_with("OnLevelComplete")) << reports[0];
    EXPECT_TRUE(gameData.IsFinalFailed);
    // This money goes straight to the balance, which began at 0, and is separate from the sum in
    // the session record checked below.
    EXPECT_DOUBLE_EQ(user.CoinsCount(), 100.0);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "the final-stage defeat panel cannot be shown"));
    // Accepts either no recorded session or a won one; what is ruled out is that the missed throw
    // was recorded as a loss.
    EXPECT_TRUE(session.LastSessionData() == nullptr || session.LastSessionData()->IsWin);
    // A target left with parts adds nothing to the fight's coins.
    const auto money = FillSession();
    EXPECT_DOUBLE_EQ(money->SoftMoneyProfit, config->NumberCoinsForCompletedLevel());
}

// A throw with nothing to aim at flies as a miss and the stage ends, where it used to crash or
// keep the fighter seated for ever.
TEST_F(CustomLevelInfoTest, ABandThatBreaksPartsWithoutATargetFliesAsAMiss)
{
    // Full power still falls in a band that breaks parts, but with an empty list there is no
    // target to take them from.
    WithConfig({{"m_targetsAssetReferences", nlohmann::ordered_json::array()}});
    ThrowAndMiss(1.0f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "ERROR: FinalController: InitFinalTarget(): FinalTargetsConfig.TargetsAssetReferences.Length == 0!"));
}

TEST_F(CustomLevelInfoTest, ARatioInNoBandIsLoggedAndFliesAsAMiss)
{
    // Leaves one band, from 0.5 to 1.0, so the ratio of 0.2 thrown below falls outside it and the
    // lookup finds no item.
    WithConfig({{"m_throwPowerItems", {{{"MaxPowerRatio", 1.0}, {"DestroyPartsCount", 1}, {"MinPowerRatio", 0.5}}}}});
    ThrowAndMiss(0.2f);
    for (const char* error : {"ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio=0.2): ThrowPowerItem does not found!",
             "ERROR: FinalController: ThrowPerson: throwPowerItem is NULL!"})
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, error)) << error;
}

TEST_F(CustomLevelInfoTest, ARestartSeatsThePlayerBehindTheCurtainAndOffersTheBarOneSecondAfterItOpens)
{
    TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel());
    WinTheFight(*level);
    UntilSeated();
    signals->Fire(Game::FightSignals::CatapultPower, 0.0f);
    // The first throw has to run to its report before the restart, so that the restart begins from
    // a finished stage.
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 3000));

    level->RestartFinal();
    StepSeconds(0.9f);
    // This tap comes 0.9 s after the restart. The wait after it is 0.2 s longer than the aim bar's
    // delay, so an accepted tap would already have chosen its parts.
    signals->Fire(Game::FightSignals::CatapultPower, 1.0f);
    StepSeconds(finalConfig->HideAimBarDelay() + 0.2f);
    EXPECT_TRUE(finalController->DestroyableFinalTargetParts().empty()) << "no bar yet: the tap does nothing";
    StepSeconds(0.2f);
    // By now 1.3 s plus the bar's delay have passed since the restart, so the bar is up and the
    // same signal starts a throw.
    signals->Fire(Game::FightSignals::CatapultPower, 1.0f);
    StepSeconds(finalConfig->HideAimBarDelay() + 0.1f);
    EXPECT_FALSE(finalController->DestroyableFinalTargetParts().empty());
}

TEST_F(CustomLevelInfoTest, BelowTheFirstFinalLevelTheCatapultAndTargetStandByAndAWinIsAPlainWin)
{
    // Guards the subtraction below: a first level of 0 would give a level number of -1.
    ASSERT_GE(finalConfig->MinLevel(), 1);
    TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel() - 1);
    WinTheFight(*level);
    // A plain win goes to the result camera, where a level with the final stage would go to the
    // catapult's.
    ASSERT_TRUE(engine.StepUntil([&] { return CameraState() == "result"; }, 600));
    EXPECT_EQ(finalController->TargetController(), nullptr) << "not prepared";
    ASSERT_TRUE(engine.StepUntil([&] { return !reports.empty(); }, 600));
    EXPECT_TRUE(reports[0].starts_with("OnLevelComplete")) << reports[0];
    EXPECT_EQ(gameData.Data().CurrentFinalTargetRemainingParts, -1);
}

} // namespace
} // namespace final_testing
