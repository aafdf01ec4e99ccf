/*
 * Checks observables driven by the engine's frames: timers, intervals, per-frame ticks, the queue
 * phases and coroutines. A test subscribes, steps the engine a fixed number of frames and compares
 * the frames at which values arrived. Steps last 1/60 s, so the expected frame numbers follow from
 * the seconds. Pending timer and running routine counts show whether a finished or disposed
 * subscription has let go of its work. Subscribing needs a live engine, while handles may outlast
 * it.
 */
#include "engine/reactive/Observables.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/reactive/FrameTimers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::Engine;
using engine::FrameStage;
namespace StageOrder = engine::StageOrder;
using engine::FrameTimers;
using engine::Routine;
using engine::Subscription;
using engine::Unit;
namespace Observables = engine::Observables;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ObservablesTest : public testing::Test {
protected:
    std::int64_t Frame() { return m_engine.Time().FrameCount(); }

    // Frames at which the observable ticked, then "done" at the frame it completed.
    template <class T>
    Subscription Record(const engine::Observable<T>& observable)
    {
        // Writes a value and the completion as separate entries, so a test can see their order as
        // well as their frames.
        return observable.Subscribe([this](const T&) { m_log.push_back(std::to_string(Frame())); },
            [this] { m_log.push_back("done " + std::to_string(Frame())); });
    }

    std::size_t PendingTimers() { return FrameTimers::Of(m_engine).PendingCount(); }

    Engine m_engine;
    std::vector<std::string> m_log;
};

struct TimerCase {
    const char* name;
    float seconds;
    float timeScale;
    bool realtime;
    std::vector<std::string> expected;

    friend void PrintTo(const TimerCase& timerCase, std::ostream* out) { *out << timerCase.name; }
};

// At 60 frames a second, 0.5 s is 30 frames. A time scale of 0.5 adds half as much game time per
// frame, so the same wait takes 60, and a scale of 0 adds none, so the timer stays pending. The
// realtime cases keep to 30 whatever the scale.
const TimerCase TimerCases[] = {
    {"HalfASecond", 0.5f, 1.0f, false, {"30", "done 30"}},
    {"HalfTimeScaleDoublesTheWait", 0.5f, 0.5f, false, {"60", "done 60"}},
    {"TimeScaleZeroNeverFires", 0.5f, 0.0f, false, {}},
    {"RealtimeIgnoresTimeScaleZero", 0.5f, 0.0f, true, {"30", "done 30"}},
    {"RealtimeIgnoresTimeScaleTwo", 0.5f, 2.0f, true, {"30", "done 30"}},
    {"ZeroFiresNextFrame", 0.0f, 1.0f, false, {"1", "done 1"}},
    {"NegativeFiresNextFrame", -1.0f, 1.0f, false, {"1", "done 1"}},
    {"OneFrame", 1.0f / 60.0f, 1.0f, false, {"1", "done 1"}},
};

class TimerTest : public ObservablesTest, public testing::WithParamInterface<TimerCase> {};

} // namespace

TEST_P(TimerTest, FiresOnceInTheFrameItsTimeIsReached)
{
    const TimerCase& timerCase = GetParam();
    m_engine.Time().SetTimeScale(timerCase.timeScale);
    Record(timerCase.realtime ? Observables::TimerRealtime(timerCase.seconds) : Observables::Timer(timerCase.seconds));
    // Far enough past the longest wait of 60 frames that a timer which wrongly repeated would be
    // logged again at 120.
    m_engine.StepFrames(150);
    EXPECT_EQ(m_log, timerCase.expected);
    // An empty expected list means the timer is still waiting, so it remains in the queue; one
    // that has fired must be gone.
    EXPECT_EQ(PendingTimers(), timerCase.expected.empty() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerTest, testing::ValuesIn(TimerCases),
    [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(ObservablesTest, TimerCountsFromWhenItIsSubscribed)
{
    const auto timer = Observables::Timer(0.5f);
    m_engine.StepFrames(10);
    // The wait starts here and not where the timer was created: 10 + 30 = 40 for this subscription
    // and 20 + 30 = 50 for the next.
    Record(timer);
    m_engine.StepFrames(10);
    Record(timer);
    m_engine.StepFrames(60);
    EXPECT_THAT(m_log, ElementsAre("40", "done 40", "50", "done 50"));
}

TEST_F(ObservablesTest, TimerSubscribedLateInAFrameWaitsForTheNextUpdate)
{
    m_engine.StepFrames(1);
    // Queued after frame 1, this runs at the end of frame 2, and the zero timer it starts fires in
    // frame 3. The one started during the Update of frame 3 likewise waits for frame 4, so a timer
    // never fires in the frame that subscribed it.
    m_engine.RunAtEndOfFrame([this] { Record(Observables::Timer(0.0f)); });
    m_engine.Stages().Add(FrameStage::Update, StageOrder::Behaviours, [this] {
        if (Frame() == 3) Record(Observables::Timer(0.0f));
    });
    m_engine.StepFrames(4);
    EXPECT_THAT(m_log, ElementsAre("3", "done 3", "4", "done 4"));
}

TEST_F(ObservablesTest, DisposedTimerNeverFires)
{
    const Subscription timer = Record(Observables::Timer(0.5f));
    // One frame short of the 30 the timer needs, so disposal comes at the last moment before it
    // would fire.
    m_engine.StepFrames(29);
    timer->Dispose();
    m_engine.StepFrames(60);
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_EQ(PendingTimers(), 0u);
}

TEST_F(ObservablesTest, IntervalCountsFromThePreviousDueTimeWithoutDrift)
{
    // 25 ms at 60 fps: due at 1.5, 3, 4.5, 6... frames, so ticks land on frames 2, 3, 5, 6.
    std::vector<std::int64_t> frames;
    std::vector<std::int64_t> counts;
    Observables::Interval(0.025f).Subscribe([&](std::int64_t count) {
        counts.push_back(count);
        frames.push_back(Frame());
    });
    m_engine.StepFrames(9);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 5));
    // Were each period counted from the frame of the last tick instead, every wait of 1.5 frames
    // would round up to 2 and the ticks would drift to 2, 4, 6, 8.
    EXPECT_THAT(frames, ElementsAre(2, 3, 5, 6, 8, 9));
}

TEST_F(ObservablesTest, IntervalShorterThanAFrameSendsEveryTickItOwes)
{
    std::vector<std::int64_t> counts;
    Observables::Interval(0.01f).Subscribe([&counts](std::int64_t count) { counts.push_back(count); });
    m_engine.StepFrames(60);
    // Sixty frames make one second, which holds 1 / 0.01 = 100 periods. That is more than one per
    // frame, so some frames must send two ticks, and the one due right at the end of the second
    // counts too.
    ASSERT_EQ(counts.size(), 100u);
    EXPECT_EQ(counts.front(), 0);
    EXPECT_EQ(counts.back(), 99);
}

TEST_F(ObservablesTest, IntervalStopsWhenDisposedFromItsOwnTick)
{
    std::vector<std::int64_t> counts;
    Subscription interval;
    // The interval sends nothing during Subscribe, so the handle is assigned before the handler
    // first uses it.
    interval = Observables::Interval(0.01f).Subscribe([&](std::int64_t count) {
        counts.push_back(count);
        if (count == 2) interval->Dispose();
    });
    m_engine.StepFrames(10);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2));
    EXPECT_EQ(PendingTimers(), 0u);
}

TEST_F(ObservablesTest, TakeOfAnIntervalCompletesAndReleasesTheTimer)
{
    Record(Observables::Interval(0.1f).Take(3));
    m_engine.StepFrames(60);
    // A period of 0.1 s is 6 frames. Completion comes in the same frame as the third value, and
    // the timer is released with it rather than at the next tick.
    EXPECT_THAT(m_log, ElementsAre("6", "12", "18", "done 18"));
    EXPECT_EQ(PendingTimers(), 0u);
}

TEST_F(ObservablesTest, IntervalWithoutAPositivePeriodIsAnError)
{
    // Has to exist before the Subscribe below so that the error is captured.
    engine::LogCapture log;
    Record(Observables::Interval(0.0f));
    m_engine.StepFrames(5);
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "An interval needs a positive period, not 0 s"));
}

TEST_F(ObservablesTest, EveryUpdateTicksOncePerFrameWithTheFrameCount)
{
    std::vector<std::int64_t> frames;
    const Subscription ticks = Observables::EveryUpdate().Subscribe([&frames](std::int64_t frame) { frames.push_back(frame); });
    m_engine.StepFrames(3);
    ticks->Dispose();
    m_engine.StepFrames(2);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST_F(ObservablesTest, NextFrameFiresInTheNextFramesQueuePhase)
{
    m_engine.Stages().Add(FrameStage::LateUpdate, StageOrder::Behaviours, [this] { m_log.push_back("late " + std::to_string(Frame())); });
    m_engine.StepFrames(1);
    Record(Observables::NextFrame());
    // Disposed before the next frame, so it leaves no entry in the log.
    Record(Observables::NextFrame())->Dispose();
    m_engine.StepFrames(2);
    // The value of frame 2 follows "late 2", which places the queue phase after LateUpdate.
    EXPECT_THAT(m_log, ElementsAre("late 1", "late 2", "2", "done 2", "late 3"));
}

TEST_F(ObservablesTest, EndOfFrameFiresInThisFramesQueuePhase)
{
    m_engine.Stages().Add(FrameStage::Update, StageOrder::Behaviours, [this] {
        if (Frame() == 1) Record(Observables::EndOfFrame());
    });
    // From inside the queue phase it waits for the next frame's.
    m_engine.RunNextFrame([this] { Record(Observables::EndOfFrame()); });
    m_engine.StepFrames(3);
    EXPECT_THAT(m_log, ElementsAre("1", "done 1", "2", "done 2"));
}

TEST_F(ObservablesTest, FromRoutineTicksAndCompletesWhenTheRoutineEnds)
{
    const auto twoFrames = []() -> Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    };
    Record(Observables::FromRoutine(twoFrames));
    m_engine.StepFrames(4);
    // The routine starts within Subscribe at frame 0, and each of its two awaits costs one frame.
    // The value and the completion come together when it ends.
    EXPECT_THAT(m_log, ElementsAre("2", "done 2"));
    EXPECT_EQ(m_engine.Routines().RunningCount(), 0u);
}

TEST_F(ObservablesTest, FromRoutineThatEndsAtOnceCompletesDuringSubscribe)
{
    Record(Observables::FromRoutine([]() -> Routine { co_return; }));
    EXPECT_THAT(m_log, ElementsAre("0", "done 0"));
}

TEST_F(ObservablesTest, DisposingFromRoutineStopsTheRoutine)
{
    bool reachedEnd = false;
    const Subscription routine = Record(Observables::FromRoutine([&reachedEnd]() -> Routine {
        co_await engine::Seconds{1.0f};
        reachedEnd = true;
    }));
    m_engine.StepFrames(10);
    EXPECT_EQ(m_engine.Routines().RunningCount(), 1u);
    routine->Dispose();
    routine->Dispose();
    // 10 + 90 = 100 frames, well beyond the 60 the routine would have needed to reach its end.
    m_engine.StepFrames(90);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(m_engine.Routines().RunningCount(), 0u);
    EXPECT_THAT(m_log, IsEmpty());
}

TEST(ObservablesEngineTest, SubscriptionsOutliveTheirEngineAndANewEngineStartsAfresh)
{
    auto first = std::make_unique<Engine>();
    // No engine is passed in, so the subscription attaches to the one that exists now. This is why
    // the second engine is created only after the first is gone.
    const Subscription timer = Observables::Timer(1.0f).Subscribe([](Unit) {});
    const Subscription routine = Observables::FromRoutine([]() -> Routine { co_await engine::Seconds{1.0f}; }).Subscribe({});
    first.reset();
    // Both were still waiting when their engine was destroyed, so disposing them must not reach
    // back into it.
    timer->Dispose();
    routine->Dispose();

    Engine second;
    int ticks = 0;
    Observables::Timer(0.0f).Subscribe([&ticks](Unit) { ++ticks; });
    second.StepFrames(2);
    EXPECT_EQ(ticks, 1);
}
