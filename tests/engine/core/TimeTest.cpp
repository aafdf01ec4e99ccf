/*
 * Drives Time by hand, one BeginFrame per frame, and checks how many fixed steps TakeFixedStep
 * hands out and how WallClock advances. Each frame adds scaled time, and a loop then takes steps
 * until none is left.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::Time;

TEST(TimeTest, FixedStepsFollowScaledTime)
{
    Time time;
    time.SetFrameStep(0.05f);
    time.SetFixedStep(0.02f);
    int total = 0;
    for (int frame = 0; frame < 10; ++frame) {
        time.BeginFrame();
        while (time.TakeFixedStep()) ++total;
    }
    // 10 frames of 0.05 s make 0.5 s, or 25 steps of 0.02 s; single frames yield 2 or 3.
    EXPECT_EQ(total, 25);

    time.SetTimeScale(0.0f);
    time.BeginFrame();
    EXPECT_FALSE(time.TakeFixedStep());
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.05f);
}

TEST(TimeTest, WallClockFollowsRealtimeFromItsBase)
{
    Time time;
    engine::WallClock clock(time);
    const auto base = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27};
    clock.SetUtcNow(base);
    clock.SetLocalOffset(std::chrono::minutes(120));
    time.SetTimeScale(0.0f);
    // 60 frames at the default 60 per second make one second, which the clock gains although game
    // time stands still.
    for (int i = 0; i < 60; ++i) time.BeginFrame();
    EXPECT_NEAR(std::chrono::duration<double>(clock.UtcNow() - base).count(), 1.0, 1e-4);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(clock.Now() - clock.UtcNow()).count(), 120);
}

// Slow motion scales the fixed step with the time scale, so physics keeps its steps per game second.
TEST(TimeTest, SlowMotionWithAScaledFixedStepKeepsTheAccumulatorInStep)
{
    Time time; // 60 frames a second, fixed step 0.02
    const auto stepsOver = [&time](int frames) {
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            time.BeginFrame();
            while (time.TakeFixedStep()) ++steps;
        }
        return steps;
    };
    EXPECT_EQ(stepsOver(60), 50);

    time.SetTimeScale(0.3f);
    time.SetFixedStep(0.006f);
    const int slowSteps = stepsOver(120); // 0.6 s of game time
    EXPECT_EQ(slowSteps, 100);
    // Game time not yet turned into a step stays below one step, hence the tolerance.
    EXPECT_NEAR(time.FixedElapsed(), time.Elapsed(), 0.006);


    time.SetTimeScale(1.0f);
    time.SetFixedStep(0.02f);
    EXPECT_EQ(stepsOver(60), 50);
    EXPECT_NEAR(time.FixedElapsed(), time.Elapsed(), 0.02);
}
