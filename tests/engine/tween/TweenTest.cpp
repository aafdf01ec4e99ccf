/*
 * Checks how tweens start, ease, loop, wait, pause and end, and which clock they follow. FloatTo
 * makes a tween that reads and writes the fixture's value, the engine is stepped in quarter-second
 * frames, and the value is compared with a result worked out by hand. Record hangs callbacks on a
 * tween that write to a shared journal, so a test can check their order as well as whether they
 * ran. A Tween is a handle: it may be kept and called after its tween, or even its engine, has
 * gone.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A component with a plain property, standing in for the UI and rendering parts tweens will drive.
class Fader : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha)
    {
        m_alpha = alpha;
        if (writes) ++*writes;
    }
    // Points at a counter owned by the test, so the count can still be read once the component is
    // destroyed. Null means that nobody counts.
    int* writes = nullptr;

private:
    float m_alpha = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    // Quarter-second frames keep the expected values exact.
    TweenTest() { engine.Time().SetFrameStep(0.25f); }

    // The lambdas capture this rather than a copy of value, so a change made to value after this
    // call is still seen when the tween reads its start. No ease is set here; tests that check
    // values on the way choose their own or rely on the default.
    Tween FloatTo(float end, float duration)
    {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    // Journal callbacks of a tween under a name.
    void Record(Tween tween, const std::string& name)
    {
        // The tween comes in by value, but it is a handle, so the callbacks land on the caller's
        // tween. The name is copied into the lambdas, as they run long after this call returns.
        tween.OnStart([this, name] { journal.push_back(name + ".start"); })
            .OnStepComplete([this, name] { journal.push_back(name + ".step"); })
            .OnComplete([this, name] { journal.push_back(name + ".complete"); })
            .OnKill([this, name] { journal.push_back(name + ".kill"); });
    }

    std::vector<std::string> journal; // outlives the engine
    // Declared before the engine, and so destroyed after it, because tweens that a test leaves
    // unfinished still refer to it.
    float value = 0.0f;
    Engine engine;
};

TEST_F(TweenTest, RunsFromItsStartValueToItsEndAlongTheEase)
{
    Tween linear = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    value = 2.0f; // the start is read at the first update, not when the tween is made

    engine.Step();
    // From 2 to 10, a quarter of the way is 2 + 8 * 0.25 = 4. A start of 0, read when the tween
    // was made, would give 2.5.
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(linear.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(linear.Duration(), 1.0f);
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(linear.IsActive());

    value = 0.0f;
    FloatTo(1.0f, 1.0f); // OutQuad when no ease is given
    engine.Step();
    // OutQuad is t * (2 - t), so 0.25 * 1.75 = 0.4375.
    EXPECT_FLOAT_EQ(value, 0.4375f);
}

TEST_F(TweenTest, TweensEveryValueType)
{
    int count = 0;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    // The first number is w, so this is no rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color color = Color::Black();
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 9, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(2, 4), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](const glm::vec3& v) { v3 = v; }, glm::vec3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](const glm::vec4& v) { v4 = v; }, glm::vec4(2, 4, 6, 8), 1.0f)
        .SetEase(Ease::Linear);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return rotation; }, [&](const glm::quat& v) { rotation = v; }, quarterTurn, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](const Color& v) { color = v; }, Color::White(), 1.0f).SetEase(Ease::Linear);

    engine.StepFrames(2);

    EXPECT_EQ(count, 5); // 4.5 rounds away from zero
    EXPECT_EQ(v2, glm::vec2(1, 2));
    EXPECT_EQ(v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
    // Halfway from no rotation to a quarter turn is 45 degrees. The tolerance allows for rounding
    // in the trigonometry.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
    // Alpha is 1 at both ends, so it stays put while the other channels reach the middle.
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(TweenTest, DelayHoldsTheStart)
{
    Tween tween = FloatTo(4.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Record(tween, "t");

    engine.Step();
    EXPECT_TRUE(journal.empty());
    // Elapsed leaves the delay out: a quarter second has passed and it still reads 0.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    engine.Step(); // the delay is over: it starts where it stands
    EXPECT_THAT(journal, ElementsAre("t.start"));
    EXPECT_FLOAT_EQ(value, 0.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    // These make six frames in all, two of delay and four of movement. The last one reports the
    // end of the loop, then completion, then the kill.
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_THAT(journal, ElementsAre("t.start", "t.step", "t.complete", "t.kill"));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement)
{
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndAHalfLoops;
        float atTheEnd;
    };
    // Six frames are one and a half loops. Restart is halfway up again at 5, Yoyo is halfway back
    // at 5, and Incremental stands on the first loop's 10 and adds 5. With three loops Restart and
    // Yoyo read the same at both checks, so it is the case of two Yoyo loops, which ends back at
    // 0, that tells them apart.
    const Case cases[] = {
        {LoopType::Restart, 3, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},
        {LoopType::Incremental, 3, 15.0f, 30.0f},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        // The callback refers to this local counter, so the tween has to be over before the next
        // case begins; the last check of the loop confirms it.
        int steps = 0;
        Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        engine.StepFrames(6);
        EXPECT_FLOAT_EQ(value, c.afterOneAndAHalfLoops) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        // A loop is four frames and six have been run, so two loops need 2 more and three loops
        // need 6.
        engine.StepFrames(4 * c.loops - 6);
        EXPECT_FLOAT_EQ(value, c.atTheEnd) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled)
{
    bool completed = false;
    bool killed = false;
    Tween tween = FloatTo(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    // This is 100 seconds, or 200 loops of half a second.
    engine.StepFrames(400);
    EXPECT_TRUE(tween.IsActive());

    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheRemainingCallbacks)
{
    Tween tween = FloatTo(10.0f, 1.0f).SetLoops(3);
    Record(tween, "t");
    engine.Step();
    // Drops the start that the first frame reported, so that what follows comes from Complete
    // alone.
    journal.clear();

    tween.Complete();

    EXPECT_FLOAT_EQ(value, 10.0f);
    // No loop had ended after one frame, so all three still report their step before the tween
    // completes once.
    EXPECT_THAT(journal, ElementsAre("t.step", "t.step", "t.step", "t.complete", "t.kill"));
    EXPECT_FALSE(tween.IsActive());

    // Before its first update a tween completes from where its target stands.
    value = 3.0f;
    Tween fresh = FloatTo(7.0f, 1.0f).SetDelay(5.0f);
    Record(fresh, "f");
    journal.clear();
    // With true the tween is completed before it is killed. The rest of the delay is skipped, yet
    // the start is still reported first, and the value goes from 3 straight to 7.
    fresh.Kill(true);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_THAT(journal, ElementsAre("f.start", "f.step", "f.complete", "f.kill"));

    // An endless tween completes with its current loop.
    value = 0.0f;
    Tween endless = FloatTo(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    engine.StepFrames(6); // in the second, backward loop
    endless.Complete();
    // The second loop runs from 1 back to 0, so its end is the start value and not the 1 passed to
    // FloatTo.
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillRunsOnlyOnKill)
{
    Tween tween = FloatTo(10.0f, 1.0f);
    Record(tween, "t");
    engine.Step();
    const float reached = value;

    tween.Kill();
    // This is twice the duration, so a tween that was still alive would move the value and report
    // its end.
    engine.StepFrames(8);

    EXPECT_THAT(journal, ElementsAre("t.start", "t.kill"));
    EXPECT_FLOAT_EQ(value, reached);
    tween.Kill(); // ended handles are inert
    tween.Complete();
    // The setters can still be chained on an ended handle, but they do not bring the tween back.
    tween.SetDelay(1.0f).SetLoops(2).OnComplete([] {});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTween)
{
    int updates = 0;
    // The handle is declared first and assigned afterwards so that the callback can capture it by
    // reference. The callback does not run before an update, by which time the assignment is done.
    Tween tween;
    tween = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) tween.Kill();
    });
    Tween completer;
    // This one ends inside its own start callback, in the middle of the engine's update. The
    // single journal entry below shows that the same update does not complete it a second time.
    completer = FloatTo(1.0f, 1.0f).OnStart([&] { completer.Complete(); }).OnComplete([this] {
        journal.push_back("completed from its own start");
    });

    engine.StepFrames(4);

    // Four frames were run, so a count of 2 shows that the kill took effect at once.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(journal, ElementsAre("completed from its own start"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTimeFreezesAtTimeScaleZeroWhileUnscaledRuns)
{
    float unscaled = 0.0f;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();

    engine.Time().SetTimeScale(0.0f);
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);

    // Two frames at half scale add 2 * 0.25 * 0.5 = 0.25 seconds of scaled time. The unscaled
    // tween gets the full half second and finishes.
    engine.Time().SetTimeScale(0.5f);
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, FixedTweensMoveOnceEachFixedStep)
{
    engine.Time().SetFixedStep(0.0625f); // four fixed steps per frame
    int updates = 0;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdateType(UpdateType::Fixed).OnUpdate([&] { ++updates; });

    engine.Step();

    // One update covering the whole frame would also bring the value to 0.25, so it is this count
    // that shows the separate fixed steps.
    EXPECT_EQ(updates, 4);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(TweenStageTest, FixedTweensKeepTheirPlaceInTheFixedStepWhicheverIsMadeFirst)
{
    // Both orders of creation must give the same journal, because the place within the stage comes
    // from the order number and not from who was added first.
    for (const bool tweensFirst : {true, false}) {
        Engine engine;
        // A fixed step as long as the frame runs once per frame, so the journal holds a single
        // round.
        engine.Time().SetFixedStep(engine.Time().FrameStep());
        std::vector<std::string> journal;
        const auto addNeighbours = [&] {
            // The later neighbour is added first, so running in the order of adding would put them
            // the wrong way round.
            engine.Stages().Add(FrameStage::FixedUpdate, StageOrder::Tweens + 1, [&] { journal.push_back("after"); });
            engine.Stages().Add(FrameStage::FixedUpdate, StageOrder::Tweens - 1, [&] { journal.push_back("before"); });
        };
        if (!tweensFirst) addNeighbours();
        float value = 0.0f;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetUpdateType(UpdateType::Fixed)
            .OnUpdate([&] { journal.push_back("tween"); });
        if (tweensFirst) addNeighbours();

        engine.Step();

        EXPECT_THAT(journal, ElementsAre("before", "tween", "after")) << (tweensFirst ? "tweens first" : "tweens last");
    }
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace)
{
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step();
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Three more frames would be enough to finish the tween if the pause did not hold it.
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    engine.Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenWithoutTouchingIt)
{
    int writes = 0;
    auto* fader = SceneObject::Create("fader")->AddComponent<Fader>();
    fader->writes = &writes;
    // The component given here is also the tween's target, which ties the tween to the component's
    // life.
    Tween tween = Tweens::To(*fader, &Fader::Alpha, &Fader::SetAlpha, 0.0f, 1.0f);
    Record(tween, "t");
    engine.Step();
    ASSERT_EQ(writes, 1);

    engine.Destroy(fader->GetSceneObject()); // written once more, then gone at the frame's end
    engine.Step();
    EXPECT_EQ(writes, 2);
    // The fader pointer dangles from here on; the counter lives in the test and can still be read.
    engine.StepFrames(2);
    EXPECT_EQ(writes, 2);

    EXPECT_FALSE(tween.IsActive());
    // Losing the target counts as a kill: OnKill runs, but neither the step nor the completion is
    // reported.
    EXPECT_THAT(journal, ElementsAre("t.start", "t.kill"));
}

TEST_F(TweenTest, KillAndCompleteByTargetAndId)
{
    auto* fader = SceneObject::Create("fader")->AddComponent<Fader>();
    int asset = 0; // any object can be a target by address
    int completed = 0;
    Tween byTarget = Tweens::To(*fader, &Fader::Alpha, &Fader::SetAlpha, 0.0f, 1.0f);
    Tween byAddress = FloatTo(1.0f, 1.0f).SetTarget(&asset).OnComplete([&] { ++completed; });
    Tween byNumber = FloatTo(1.0f, 1.0f).SetId(7);
    Tween byName = FloatTo(1.0f, 1.0f).SetId("roulette").OnComplete([&] { ++completed; });
    // No call below names this id, so this tween shows that a kill or completion takes only what
    // it matches.
    Tween untouched = FloatTo(1.0f, 1.0f).SetId(8);
    EXPECT_EQ(Tweens::ActiveCount(), 5);

    EXPECT_EQ(Tweens::KillTarget(fader), 1);
    EXPECT_EQ(Tweens::CompleteTarget(&asset), 1);
    EXPECT_EQ(Tweens::KillId(7), 1);
    EXPECT_EQ(Tweens::CompleteId("roulette"), 1);
    // An id that matches nothing is no error and simply counts 0.
    EXPECT_EQ(Tweens::KillId("none"), 0);

    EXPECT_FALSE(byTarget.IsActive() || byAddress.IsActive() || byNumber.IsActive() || byName.IsActive());
    // The two completions, by address and by name, ran OnComplete.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PlainObjectsAreTargetsToo)
{
    struct Material {
        float glow = 0.0f;
    } material;
    // A plain struct has no life the engine can watch. It is handed to the getter and setter on
    // each call and matched by its address.
    Tweens::To(
        material, [](const Material& m) { return m.glow; }, [](Material& m, float v) { m.glow = v; }, 2.0f, 1.0f);
    engine.StepFrames(4);
    EXPECT_FLOAT_EQ(material.glow, 2.0f);

    Tweens::To(material, [](const Material& m) { return m.glow; }, [](Material& m, float v) { m.glow = v; }, 0.0f, 1.0f);
    // The kill also matters for lifetime: material is a local and goes before the fixture's
    // engine, so no tween may be left pointing at it.
    EXPECT_EQ(Tweens::KillTarget(&material), 1);
}

// A field tweened in place reads its start when the tween first moves, loops like any other and
// is the target that kill matches.
TEST_F(TweenTest, AFieldIsTweenedInPlace)
{
    glm::vec2 offset{1.0f, 1.0f};
    Tweens::To(offset, glm::vec2(3.0f, 5.0f), 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    offset = {2.0f, 2.0f};
    engine.StepFrames(2);
    // The start is the later (2, 2), so halfway to (3, 5) is (2.5, 3.5).
    EXPECT_EQ(offset, glm::vec2(2.5f, 3.5f));
    engine.StepFrames(6);
    // The first loop covered (1, 3) and the second adds the same again: (3, 5) + (1, 3) = (4, 8).
    EXPECT_EQ(offset, glm::vec2(4.0f, 8.0f));
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    Tweens::To(value, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::KillTarget(&value), 1);
    engine.Step();
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateFirstMovesInTheNext)
{
    float second = 0.0f;
    // This tween lasts a single frame, so its callback makes the second one while the engine is
    // still going through its tweens. Were the new one moved in that same update, it would already
    // be at 0.5 after the first step.
    FloatTo(1.0f, 0.25f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    engine.Step();
    EXPECT_FLOAT_EQ(second, 0.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, AnAuthoredCurveEasesTheTween)
{
    FloatTo(1.0f, 1.0f).SetEase(AnimationCurve::EaseInOut());
    engine.Step();
    // The curve gives 3t² - 2t³, which at a quarter is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(value, 0.15625f);
}

TEST_F(TweenTest, EachEngineRunsItsOwnTweens)
{
    Tween fromOther;
    {
        // While this second engine lives, new tweens go to it and ActiveCount counts its tweens,
        // although the fixture's engine still exists.
        Engine other;
        other.Time().SetFrameStep(0.25f);
        fromOther = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
        EXPECT_EQ(Tweens::ActiveCount(), 1);
        other.Step();
        EXPECT_FLOAT_EQ(value, 0.25f);
    }
    // The inner engine took its tween with it, and the count is again that of the fixture's
    // engine, which has none. The old handle stays harmless to call, and stepping the outer engine
    // does not move the value.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(fromOther.IsActive());
    fromOther.Kill();
    engine.Step();
    EXPECT_FLOAT_EQ(value, 0.25f);
}

} // namespace
