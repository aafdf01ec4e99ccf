/*
 * Runs the coroutine helpers on a bare host behaviour and steps the engine by hand, so waits pass
 * in simulated frames. A routine may finish inside StartRoutine or need later steps, and the tests
 * tell these cases apart by counting calls or by asking the engine whether the handle still runs.
 * Changing the time scale separates waits on scaled time from those on real time.
 */
#include "framework/utils/BehaviourExtension.h"
#include "framework/utils/CoroutineUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace DevTools::Common;

namespace {

class Host : public engine::Behaviour {};

class CoroutineUtilityTest : public ::testing::Test {
protected:
    engine::Engine engine;
    Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(CoroutineUtilityTest, DelayedCallWaitsScaledTimeAndRunsAtOnceWithoutDelay)
{
    int calls = 0;
    host->StartRoutine(CoroutineUtility::CallActionDelayCoroutine(0.0f, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    host->StartRoutine(CoroutineUtility::CallActionDelayCoroutine(0.0f, nullptr));

    // At scale zero, sixty frames add no scaled time, so the half-second wait cannot end.
    engine.Time().SetTimeScale(0.0f);
    host->StartRoutine(CoroutineUtility::CallActionDelayCoroutine(0.5f, [&] { ++calls; }));
    engine.StepFrames(60);
    EXPECT_EQ(calls, 1);
    engine.Time().SetTimeScale(1.0f);
    engine.StepFrames(31);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoroutineUtilityTest, LerpRunsOnRealTimeAndEndsWithOne)
{
    engine.Time().SetTimeScale(0.0f);
    std::vector<float> values;
    const engine::RoutineHandle handle = host->StartRoutine(CoroutineUtility::LerpCoroutine([&](float t) { values.push_back(t); }, 1.0f));
    // Starting the routine reports no value yet; the first one comes with a later step.
    EXPECT_TRUE(values.empty());
    ASSERT_TRUE(engine.StepUntil([&] { return !engine.Routines().IsRunning(handle); }, 120));
    EXPECT_NEAR(engine.Time().RealtimeSinceStartup(), 1.0, 0.05);
    ASSERT_GE(values.size(), 2u);
    EXPECT_GE(values[values.size() - 2], 1.0f); // the raw share, past the end
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(CoroutineUtilityTest, ClickEndsOnReleaseEvenWithinTheFrameOfThePress)
{
    auto& input = engine.Extension<engine::Input>();
    const engine::RoutineHandle sameFrame = host->StartRoutine(CoroutineUtility::WaitForClick());
    input.PressPrimary();
    input.ReleasePrimary();
    engine.Step();
    EXPECT_FALSE(engine.Routines().IsRunning(sameFrame));
    engine.Step(); // that click is over

    const engine::RoutineHandle held = host->StartRoutine(CoroutineUtility::WaitForClick());
    input.PressPrimary();
    // Holding for three frames is not enough: the wait ends on release, not on press.
    engine.StepFrames(3);
    EXPECT_TRUE(engine.Routines().IsRunning(held));
    input.ReleasePrimary();
    engine.Step();
    EXPECT_FALSE(engine.Routines().IsRunning(held));
}

TEST_F(CoroutineUtilityTest, TryStopCoroutineStopsAndClears)
{
    engine::RoutineHandle empty;
    BehaviourExtension::TryStopCoroutine(*host, empty);
    engine::RoutineHandle running = host->StartRoutine(CoroutineUtility::CallActionDelayCoroutine(10.0f, nullptr));
    BehaviourExtension::TryStopCoroutine(*host, running);
    // The caller's own handle is emptied, so it no longer refers to the stopped routine.
    EXPECT_FALSE(running);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);

    int got = 0;
    ActionExtention::SafeInvoke<int>(std::function<void(int)>([&](int value) { got = value; }), 4);
    // The empty function is skipped, so got keeps the 4 from the call before.
    ActionExtention::SafeInvoke<int>(std::function<void(int)>(), 5);
    EXPECT_EQ(got, 4);
}

} // namespace
