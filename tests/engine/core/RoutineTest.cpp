/*
 * Tests coroutines that run on a behaviour and are advanced by the engine once per frame. Small
 * routines count frames, record their progress or set a flag through pointers into the test, which
 * therefore have to outlive them. The tests start one on a host, step the engine and compare what
 * was written. They cover timed, conditional and nested waits, and the ways a routine ends early:
 * being stopped, or its owner being deactivated or destroyed.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class Host : public Behaviour {};

// Marks the frame in which the wait ended.
Routine MarkAfter(Engine* engine, std::int64_t* endedAt, float seconds, bool realTime)
{
    if (realTime) co_await RealSeconds{seconds};
    else co_await Seconds{seconds};
    *endedAt = engine->Time().FrameCount();
}

// Counts before it waits, so the total is one for the start plus one for each frame that resumes
// it.
Routine CountFrames(int* frames)
{
    for (;;) {
        ++*frames;
        co_await NextFrame{};
    }
}

Routine Inner(std::vector<std::string>* journal)
{
    journal->push_back("inner begins");
    co_await NextFrame{};
    journal->push_back("inner ends");
}

Routine Outer(std::vector<std::string>* journal)
{
    journal->push_back("outer begins");
    // Inner starts at once, up to its own first wait. When it finishes, this routine goes on in
    // the same frame.
    co_await Inner(journal);
    journal->push_back("outer resumes");
    co_await NextFrame{};
    journal->push_back("outer ends");
}

Routine WaitFor(bool* flag, bool* done)
{
    // The condition reads the flag through a copied pointer, so a later change in the test is
    // seen.
    co_await Until{[flag] { return *flag; }};
    *done = true;
}

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Create takes no engine argument, so the engine member has to be constructed first.
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    struct Case {
        float timeScale;
        bool realTime;
        std::int64_t expectedFrame; // -1: never within the run
    };
    // Half a second ends at frame 30 at normal speed, so a frame lasts 1/60 second. At half scale
    // each frame adds 1/120, which takes 60 frames; at scale 0 scaled time stands still and
    // endedAt stays -1. The two real-time cases end at 30 whatever the scale.
    const Case cases[] = {{1.0f, false, 30}, {0.5f, false, 60}, {0.0f, false, -1}, {0.0f, true, 30}, {0.5f, true, 30}};
    for (const Case& c : cases) {
        // A new engine for each case starts the frame count and the time scale afresh.
        Engine local;
        auto* owner = SceneObject::Create("owner")->AddComponent<Host>();
        local.Time().SetTimeScale(c.timeScale);
        std::int64_t endedAt = -1;
        owner->StartRoutine(MarkAfter(&local, &endedAt, 0.5f, c.realTime));
        local.StepFrames(120);
        EXPECT_EQ(endedAt, c.expectedFrame) << "time scale " << c.timeScale << (c.realTime ? " real" : " scaled");
    }
}

TEST_F(RoutineTest, FirstStepRunsAtOnceAndEachWaitIsAFrame)
{
    int frames = 0;
    host->StartRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    engine.StepFrames(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller)
{
    std::vector<std::string> journal;
    const RoutineHandle handle = host->StartRoutine(Outer(&journal));
    EXPECT_THAT(journal, ::testing::ElementsAre("outer begins", "inner begins"));
    engine.Step();
    // One frame ends Inner and resumes Outer, which then stops at its own wait.
    EXPECT_THAT(journal, ::testing::ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes"));
    engine.Step();
    EXPECT_EQ(journal.back(), "outer ends");
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, UntilChecksOncePerFrameAndPassesAtOnceWhenAlreadyTrue)
{
    bool flag = false;
    bool done = false;
    host->StartRoutine(WaitFor(&flag, &done));
    engine.StepFrames(5);
    EXPECT_FALSE(done);
    flag = true;
    engine.Step();
    EXPECT_TRUE(done);

    bool doneAtOnce = false;
    // The flag is already true, so the routine does not suspend and finishes inside StartRoutine.
    host->StartRoutine(WaitFor(&flag, &doneAtOnce));
    EXPECT_TRUE(doneAtOnce);
}

TEST_F(RoutineTest, StopAndStopAll)
{
    int first = 0;
    int second = 0;
    RoutineHandle handle = host->StartRoutine(CountFrames(&first));
    host->StartRoutine(CountFrames(&second));
    // Stopped before a frame has passed, so the first count keeps the 1 from its start while the
    // second goes on to 2.
    host->StopRoutine(handle);
    engine.Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    host->StopAllRoutines();
    engine.StepFrames(2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineDiesWithItsOwner)
{
    int frames = 0;
    host->StartRoutine(CountFrames(&frames));
    engine.Step();
    // Deactivating the object ends the routine, with the count at 2.
    host->GetSceneObject().SetActive(false);
    engine.StepFrames(2);
    EXPECT_EQ(frames, 2);

    // Activating again must not revive the old routine, or the final count would be higher than 4.
    host->GetSceneObject().SetActive(true);
    host->StartRoutine(CountFrames(&frames));
    engine::Destroy(&host->GetSceneObject());
    engine.StepFrames(3);
    EXPECT_EQ(frames, 4); // its first step, then one more in the frame of the destroy
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine)
{
    host->GetSceneObject().SetActive(false);
    int frames = 0;
    // The returned handle tests false and the body did not run even to its first wait, as the zero
    // count shows.
    EXPECT_FALSE(host->StartRoutine(CountFrames(&frames)));
    EXPECT_EQ(frames, 0);
}

Routine DestroyOwnerThenWait(Behaviour* owner, int* stepsAfterDestroy)
{
    // The owner is gone after this call. The routine goes on using only its pointer to the
    // counter, which belongs to the test.
    engine::DestroyImmediate(&owner->GetSceneObject());
    ++*stepsAfterDestroy; // the code up to the next wait still runs
    co_await NextFrame{};
    ++*stepsAfterDestroy;
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsAtItsNextWait)
{
    int steps = 0;
    // The destroy happens inside this call, as the first step runs at once. The count reaches 1
    // and stays there, because the wait is not resumed.
    host->StartRoutine(DestroyOwnerThenWait(host, &steps));
    engine.StepFrames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

} // namespace
