/*
 * Runs sequences of tweens and callbacks on a real engine with a fixed frame step, then checks
 * what happened and in which frame. The fixture's helpers build tweens and callbacks that write
 * "frame name" lines to a shared journal, and the tests compare that journal, the animated value
 * or the captured log with expectations. A sequence is built first and advances when the engine
 * steps, so the frame counts passed to StepFrames decide how much of its timeline has run.
 */
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so frame n falls at exactly n * 0.25 s and journal
    // frames convert straight to timeline positions.
    SequenceTest() { engine.Time().SetFrameStep(0.25f); }

    // A linear float tween that journals its start and completion.
    Tween Step(const std::string& name, float end, float duration)
    {
        // The closures copy the name because they run long after this call has returned. They
        // reach value through the fixture, so tweens made here all drive the same float.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".complete"); })
            .OnKill([this, name] { Note(name + ".kill"); });
    }

    std::function<void()> Callback(const std::string& name)
    {
        return [this, name] { Note(name); };
    }

    // The frame is read when the callback runs, not when it was registered, which is what lets the
    // journal prove timing as well as order.
    void Note(const std::string& what) { journal.push_back(std::to_string(engine.Time().FrameCount()) + " " + what); }

    std::vector<std::string> journal; // outlives the engine
    float value = 0.0f;
    // Declared last so that it is destroyed first, while the value and journal its tweens refer to
    // still exist.
    Engine engine;
};

TEST_F(SequenceTest, IntervalCallbackFiresInTheFrameThatReachesIt)
{
    struct Case {
        float interval;
        float frameStep;
        // For 0.25 s at 1/30 s, seven steps reach 0.233 and eight reach 0.267, so frame 8. Where
        // the interval is a whole number of steps, as with 0.7 at 0.1, rounding in the sum must
        // not cost or gain a frame.
        std::int64_t frame; // the first frame whose summed steps reach the interval
    };
    const Case cases[] = {
        {0.25f, 1.0f / 60.0f, 15},
        {0.25f, 1.0f / 30.0f, 8},
        {0.3f, 0.1f, 3},
        {0.7f, 0.1f, 7},
        {1.0f, 0.15f, 7},
        {0.2f, 0.03f, 7},
        {0.1f, 0.02f, 5},
        {0.5f, 0.2f, 3},
        {1.0f / 3.0f, 1.0f / 60.0f, 20},
        {0.9f, 1.0f / 60.0f, 54},
        {2.5f, 1.0f / 60.0f, 150},
    };
    for (const Case& c : cases) {
        // A new engine per case starts its frame count at zero, so the expected frame can be
        // compared directly.
        Engine frames;
        frames.Time().SetFrameStep(c.frameStep);
        std::vector<std::int64_t> fired;
        std::vector<std::int64_t> completed;
        Tweens::NewSequence().AppendInterval(c.interval).AppendCallback([&] {
            fired.push_back(frames.Time().FrameCount());
        });
        // The same interval without a callback after it, to show that completion lands in the same
        // frame as a callback would.
        Tweens::NewSequence().AppendInterval(c.interval).OnComplete([&] {
            completed.push_back(frames.Time().FrameCount());
        });

        // The five extra frames give a repeated callback the chance to show, since ElementsAre
        // accepts exactly one entry.
        frames.StepFrames(static_cast<int>(c.frame) + 5);

        EXPECT_THAT(fired, ElementsAre(c.frame)) << c.interval << " s at " << c.frameStep << " s frames";
        EXPECT_THAT(completed, ElementsAre(c.frame)) << c.interval << " s at " << c.frameStep << " s frames";
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(SequenceTest, LaysItsPartsOutOnOneTimeline)
{
    // The overlapping tweens drive a float of their own and leave value to "a". They journal no
    // kill, which is why "a" alone has a kill entry below.
    float other = 0.0f;
    const auto otherTo = [&](const std::string& name, float duration) {
        return Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, duration)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".complete"); });
    };
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Step("a", 1.0f, 1.0f))          // 0 .. 1
        .Join(otherTo("joined", 0.5f))               // 0 .. 0.5
        .AppendInterval(0.5f)                        // 1 .. 1.5
        .AppendCallback(Callback("callback"))        // 1.5
        .Insert(0.25f, otherTo("inserted", 0.5f))    // 0.25 .. 0.75
        .InsertCallback(0.75f, Callback("at 0.75"))  // 0.75
        .Prepend(otherTo("prepended", 0.5f))         // everything above 0.5 later
        .PrependInterval(0.25f)                      // and 0.25 more
        .OnComplete(Callback("sequence.complete"));
    // The appended parts end at 1.5, and the two prepends move them by 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);

    engine.StepFrames(10);

    // Add 0.75 to a position noted above and divide by 0.25 to get its frame: "inserted" starts at
    // 0.25 + 0.75 = 1.0, frame 4. The prepended tween itself moves by just the 0.25 interval.
    // Nested kills wait for the sequence to complete.
    EXPECT_THAT(journal,
        ElementsAre("1 prepended.start", "3 prepended.complete", "3 a.start", "3 joined.start", "4 inserted.start",
            "5 joined.complete", "6 inserted.complete", "6 at 0.75", "7 a.complete", "9 callback",
            "9 sequence.complete", "9 a.kill"));
}

TEST_F(SequenceTest, NestedTweensStartWhenTheSequenceReachesThem)
{
    Tweens::NewSequence().Append(Step("out", 10.0f, 1.0f)).Append(Step("back", 0.0f, 1.0f));
    engine.StepFrames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(value, 5.0f); // "back" read 10 when it started, not 0 when it was made
}

TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksInTimeOrder)
{
    Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0.5f, Callback("at 0.5"))
        .Append(Step("tween", 1.0f, 1.0f)) // 0.5 .. 1.5
        .InsertCallback(1.0f, Callback("at 1.0"))
        .AppendCallback(Callback("at 1.5"))
        .OnStepComplete(Callback("sequence.step"))
        .OnComplete(Callback("sequence.complete"))
        .OnKill(Callback("sequence.kill"));
    // Three frames reach 0.75, past the first callback and inside the tween. Clearing the journal
    // leaves just what Complete itself causes.
    engine.StepFrames(3);
    journal.clear();

    sequence.Complete();

    EXPECT_FLOAT_EQ(value, 1.0f);
    // No frame passes during Complete, so every entry carries frame 3. Nested tweens are killed
    // before the sequence reports its own kill.
    EXPECT_THAT(journal,
        ElementsAre("3 at 1.0", "3 tween.complete", "3 at 1.5", "3 sequence.step", "3 sequence.complete",
            "3 tween.kill", "3 sequence.kill"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillEndsNestedTweensWithoutCompleting)
{
    Sequence sequence = Tweens::NewSequence();
    Tween nested = Step("nested", 1.0f, 0.5f);
    sequence.Append(nested).AppendInterval(1.0f).OnComplete(Callback("sequence.complete")).OnKill(
        Callback("sequence.kill"));
    // At 0.75 s the nested tween is past its end at 0.5, while the sequence still has until 1.5.
    engine.StepFrames(3);
    EXPECT_TRUE(nested.IsActive()); // done, but it lives as long as its sequence

    sequence.Kill();

    EXPECT_THAT(journal, ElementsAre("1 nested.start", "2 nested.complete", "3 nested.kill", "3 sequence.kill"));
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, NestedTweensLeaveTheirControlToTheSequence)
{
    LogCapture log;
    Sequence sequence = Tweens::NewSequence();
    Tween nested = Step("nested", 1.0f, 1.0f);
    sequence.Append(nested);
    // A nested tween no longer counts by itself, so the sequence is the one active entry.
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    // Kill and Pause are refused with a warning each, SetLoops with an error, and the tween stays
    // alive through all three.
    nested.Kill();
    nested.Pause();
    nested.SetLoops(3);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_EQ(log.Count(Log::Level::Warning, "inside a sequence"), 2);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Tween loops cannot change inside a sequence"));

    sequence.Pause();
    EXPECT_FALSE(nested.IsPlaying());
}

TEST_F(SequenceTest, RefusesWhatItCannotTake)
{
    LogCapture log;
    Tween started = Step("started", 1.0f, 1.0f);
    // Stepping before the others are made ensures that "started" is the one tween already under
    // way.
    engine.Step();
    Tween endless = Step("endless", 1.0f, 1.0f).SetLoops(-1);
    Sequence sequence = Tweens::NewSequence();
    Sequence other = Tweens::NewSequence();
    Tween fresh = Step("fresh", 1.0f, 1.0f);
    other.Append(fresh);

    // Five refusals in one chain, each leaving the sequence usable for the next. "fresh" already
    // belongs to other and the fourth append is the sequence itself, so these two share a message.
    sequence.Append(started).Append(endless).Append(fresh).Append(sequence).Append(Tween{});

    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "A tween that has started cannot join a sequence"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "A tween that loops for ever cannot join a sequence"));
    EXPECT_EQ(log.Count(Log::Level::Error, "A tween can join one sequence only, and not itself"), 2);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "A sequence can only take a live tween of its own engine"));

    // This step starts other, which closes it to changes: its duration stays at the 1.0 that
    // "fresh" gave it.
    engine.Step();
    other.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "A sequence cannot change once it has started"));
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline)
{
    int calls = 0;
    int instantCompletes = 0;
    // A tween of zero duration has no span for a frame to land in, yet must complete once in each
    // of the three loops.
    Tween instant = Tweens::To([] { return 0; }, [](int) {}, 1, 0.0f).OnComplete([&] { ++instantCompletes; });
    Sequence restart = Tweens::NewSequence();
    restart.Append(instant).Append(Step("a", 1.0f, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    engine.StepFrames(6);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(instantCompletes, 3);
    EXPECT_FALSE(restart.IsActive());

    // Backwards on the way back: the nested tween returns to where it started.
    value = 0.0f;
    // Four frames go out to 4. The fifth is a quarter of the way back, giving 3, and three more
    // return to 0.
    Tweens::NewSequence().Append(Step("b", 4.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(value, 3.0f);
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(SequenceTest, AYoyoReplaysALoopingTweenBackwardsFrameForFrame)
{
    Tween looping = Tweens::To(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    Tweens::NewSequence().Append(looping).SetLoops(2, LoopType::Yoyo);
    // Seeding with the starting value makes the index equal the frame number: 8 frames out over
    // two loops, then 8 back.
    std::vector<float> values{value};
    for (int frame = 0; frame < 16; ++frame) {
        engine.Step();
        values.push_back(value);
    }
    // Back across the nested tween's own loop boundary, each frame mirrors one on the way out.
    for (std::size_t k = 1; k < 8; ++k) EXPECT_EQ(values[8 + k], values[8 - k]) << "frame " << 8 + k;
    // At the nested loop boundary the value is already the start of the second loop, 0 and not 10.
    // Frame 12 has to choose the same side on the way back.
    EXPECT_FLOAT_EQ(values[4], 0.0f);
    EXPECT_FLOAT_EQ(values[8], 10.0f);
}

TEST_F(SequenceTest, TheSequenceEaseWarpsItsTimeline)
{
    Tweens::NewSequence().Append(Step("a", 1.0f, 1.0f)).SetEase(Ease::InQuad);
    // Half the duration eased by InQuad is 0.5 * 0.5 = 0.25 of the timeline, and the linear tween
    // shows that position unchanged.
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(SequenceTest, ACallbackMayEndItsSequence)
{
    Sequence sequence = Tweens::NewSequence();
    // The kill comes at 0.25, the same moment as the next callback and the tween's start, so
    // neither may run even though this frame has reached them.
    sequence.AppendInterval(0.25f)
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Callback("never"))
        .Append(Step("never tween", 1.0f, 1.0f))
        .OnKill(Callback("sequence.kill"));
    Sequence completing = Tweens::NewSequence();
    // This callback sits at time 0 and completes the sequence from within, so the callback 5 s
    // later runs in frame 1 too.
    completing.AppendCallback([&] { completing.Complete(); })
        .AppendInterval(5.0f)
        .AppendCallback(Callback("reached by complete"));

    engine.StepFrames(3);

    // The nested tween ends with its sequence; the second sequence runs after the first.
    EXPECT_THAT(journal, ElementsAre("1 never tween.kill", "1 sequence.kill", "1 reached by complete"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
