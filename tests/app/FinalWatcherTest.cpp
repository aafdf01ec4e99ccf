/*
 * Plays a won fight on to the catapult, throws at a given power, and checks what the watcher tells
 * about the throw and its result. ThrowAt does the whole run, and the tests then search the text
 * left in `out`.
 */
#include "FinalWatcher.h"

#include "tests/src/game/final/FinalStageFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace final_testing {
namespace {

class FinalWatcherTest : public FinalStageTest {
protected:
    // The signal is declared with its float payload before a test fires it.
    FinalWatcherTest() { signals->DeclareSignal<float>(Game::FightSignals::CatapultPower); }

    // A won fight on the final sub-level, watched, and a throw at `power`.
    void ThrowAt(float power)
    {
        TestCustomLevel* level = MakeFinalLevel(1, finalConfig->MinLevel());
        app::FinalWatcher watcher(container, transcript);
        RunIntoTheFight(*level);
        // Iterates over a copy, so a kill that changes the level's own list cannot disturb the
        // loop.
        for (const auto& bot : std::vector<engine::Ref<Game::Enemy>>(level->Enemies())) Kill(bot.Get());
        // The throw is fired only after the seated line appears, and Look runs in each check
        // because the watcher is polled.
        ASSERT_TRUE(engine.StepUntil([&] {
            watcher.Look();
            return out.str().find("you sit in the catapult") != std::string::npos;
        }, 1200));
        signals->Fire(Game::FightSignals::CatapultPower, power);
        ASSERT_TRUE(engine.StepUntil([&] {
            watcher.Look();
            return !reports.empty();
        }, 3000));
    }

    std::ostringstream out;
    app::Transcript transcript{out, engine.Time()};
};

TEST_F(FinalWatcherTest, AHitTellsThePowerThePartsToBreakAndWhatIsLeft)
{
    // Two parts stand but full power would break three, so the loss told is 2, not 3.
    gameData.Data().CurrentFinalTargetRemainingParts = 2;
    ThrowAt(1.0f);
    for (const char* line : {"you sit in the catapult: target 1, 2 parts standing", "you throw at 1.00 power: 3 parts to break",
             "the target loses 2 parts, none left", "the final stage is won"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
}

TEST_F(FinalWatcherTest, AWeakThrowIsAMiss)
{
    ThrowAt(0.1f);
    for (const char* line : {"you throw at 0.10 power: too weak to break anything", "the throw misses"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
}

} // namespace
} // namespace final_testing
