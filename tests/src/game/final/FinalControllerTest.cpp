/*
 * Runs the final stage's controller from stored progress through throw and hit to the end of the
 * stage. Progress is a count of remaining parts and a target index, held in the game data and
 * saved to an in-memory store, and the tests compare both. Prepare sets the progress, builds the
 * stage and waits for the target to load. ShowFinalTarget and HitWith come after it, since both
 * need the target to exist.
 */
#include "FinalStageFixture.h"

#include <gtest/gtest.h>

namespace final_testing {
namespace {

class FinalControllerTest : public FinalStageTest {
protected:
    // The stage prepared from the stored progress, its target created.
    void Prepare(int remaining, int index)
    {
        // The progress has to be in place before Init, which chooses the target from it. The
        // result of the wait is not checked, so a stage that creates no target simply uses up the
        // wait and the test goes on.
        gameData.Data().CurrentFinalTargetRemainingParts = remaining;
        gameData.Data().CurrentFinalTargetIndex = index;
        MakeStage()->Init(true);
        engine.StepUntil([&] { return finalController->TargetController() != nullptr; }, 30);
    }

    int Targets() const { return static_cast<int>(finalConfig->TargetsAssetReferences().size()); }

    // A throw at `power` that reaches the target: the hit as the target reports it.
    void HitWith(float power)
    {
        // The throw comes first so that its power is known when the hit is reported. The event is
        // raised directly, without a body having to fly into the target.
        finalController->ThrowPerson(power);
        Game::FinalTargetController* target = finalController->TargetController();
        target->EventPersonCollisioned.Raise(*target);
    }

    // One entry for each finish event, holding result and time, so a second finish would show as
    // well as a late one.
    std::vector<std::string> finished;
};

TEST_F(FinalControllerTest, TheTargetsProgressIsStoredAndTheRotationMovesOnWhenATargetIsGone)
{
    // With a single target, moving on and wrapping round would give the same index.
    ASSERT_GE(Targets(), 2);
    struct Case {
        const char* what;
        int remaining, index;
        int expectedIndex;
        bool whole;
    };
    // A remaining count of -1 starts the target whole, 0 moves the index on by one and starts
    // whole, and a positive count is kept. An index past the end becomes 0 without touching the
    // count.
    const std::vector<Case> cases = {
        {"a first stage starts the first target whole", -1, 0, 0, true},
        {"a target with parts left goes on", 2, 1, 1, false},
        {"a finished target gives way to the next, whole", 0, 0, 1, true},
        {"past the list the rotation wraps to the first", 0, Targets() - 1, 0, true},
        {"a stored index beyond the list wraps", 3, Targets() + 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.remaining, c.index);
        ASSERT_NE(finalController->TargetController(), nullptr);
        EXPECT_EQ(gameData.Data().CurrentFinalTargetIndex, c.expectedIndex);
        EXPECT_EQ(gameData.Data().CurrentFinalTargetRemainingParts, c.whole ? TargetParts() : c.remaining);
        // Whatever moved is saved with it.
        if (c.whole || c.expectedIndex != c.index) EXPECT_EQ(StoredIndex(), c.expectedIndex);
        // The count is checked in the store when a target starts whole. In the last case just the
        // index is corrected.
        if (c.whole) EXPECT_EQ(StoredRemaining(), TargetParts());
        // The old stage is disposed and destroyed before the next case builds its own.
        finalController->Dispose();
        engine::Destroy(stage);
        engine.Step();
    }
}

TEST_F(FinalControllerTest, ABandOfThreeOnTwoStandingPartsBreaksBothAndSavesAtOnce)
{
    Prepare(2, 0);
    finalController->ShowFinalTarget();
    StepSeconds(2.0f);
    // Full power falls in the band that breaks three parts, but two are standing, so two are
    // broken and 0 remain. The config keeps the number broken as well.
    HitWith(1.0f);
    EXPECT_EQ(finalController->DestroyableFinalTargetParts().size(), 2u);
    EXPECT_EQ(finalConfig->DestroyableFinalTargetParts, 2);
    EXPECT_EQ(gameData.Data().CurrentFinalTargetRemainingParts, 0);
    // Saved with the hit, not when the level ends.
    EXPECT_EQ(StoredRemaining(), 0);
}

TEST_F(FinalControllerTest, AHitEndsTheStageOnceTheSlowMotionAndFinishDelayAreOver)
{
    // The level owns the time scale the hit slows.
    Start(*MakeLevel(1));
    Prepare(-1, 0);
    finalController->EventFinalFinished.Add([&](bool isWin) { finished.push_back(fmt::format("{} at {:.1f}", isWin, Now())); });
    finalController->ShowFinalTarget();
    StepSeconds(2.0f);
    const float hitAt = Now();
    HitWith(0.5f);
    float slowest = 1.0f;
    // Stepped frame by frame, because the lowest time scale is reached for a short while and would
    // be missed by a check at the end.
    for (int frame = 0; frame < 900; ++frame) {
        engine.Step();
        slowest = std::min(slowest, engine.Time().TimeScale());
    }
    EXPECT_NEAR(slowest, finalConfig->DestroySlowMo(), 0.01f);
    // 1 s of slow motion, 1 s back to normal speed, then the finish delay of 2 s.
    const float expected = hitAt + finalConfig->DestroySlowMoDuration() + finalConfig->DestroySlowMoSmoothDurationOut() + finalConfig->FinalFinishDelay();
    // Exactly one finish, and it must exist before the entry is read. With durations of 1, 1 and 2
    // s it comes 4 s after the hit.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], fmt::format("true at {:.1f}", expected));
    EXPECT_FLOAT_EQ(engine.Time().TimeScale(), 1.0f);
}

TEST_F(FinalControllerTest, ATargetLoadThatEndsAfterDisposeCreatesNothing)
{
    // Prepare is not used here because it would wait for the target. Dispose has to come while the
    // load is still running.
    gameData.Data().CurrentFinalTargetRemainingParts = -1;
    MakeStage()->Init(true);
    finalController->Dispose();
    StepSeconds(0.5f);
    EXPECT_EQ(finalController->TargetController(), nullptr);
    EXPECT_EQ(stage->GetComponentInChildren<Game::FinalTargetController>(true), nullptr);
    // Creating a target would have replaced -1 with its number of parts.
    EXPECT_EQ(gameData.Data().CurrentFinalTargetRemainingParts, -1);
}

TEST_F(FinalControllerTest, AnEmptyTargetListIsLoggedAndLeavesTheProgressAlone)
{
    WithConfig({{"m_targetsAssetReferences", nlohmann::ordered_json::array()}});
    // A remaining count of 0 would normally move the index on, so an index still at 1 shows that
    // the progress was not touched.
    Prepare(0, 1);
    EXPECT_EQ(finalController->TargetController(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "ERROR: FinalController: InitFinalTarget(): FinalTargetsConfig.TargetsAssetReferences.Length == 0!"));
    EXPECT_EQ(gameData.Data().CurrentFinalTargetIndex, 1);
}

} // namespace
} // namespace final_testing
