/*
 * Drives whole frames and reads back a journal to pin down the order of stages, lifecycle
 * callbacks, routines and queued work. The fixture makes the frame step and the fixed step equal,
 * and single tests change the fixed step when they need more than one per frame. Behaviours, stage
 * entries and queued functions write to the same journal, which is cleared after setup so that
 * only the measured frames remain. Later tests cover deferred and immediate destruction, weak
 * handles, scaled time, engine extensions and an object that destroys itself while waking.
 */
#include "Recorder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Recorder;
using ::testing::ElementsAre;

namespace {

// Records what happens in which phase so the order of one frame can be read back.
class PhaseProbe : public Recorder {
public:
    // Tests set this after a first plain frame, so that Start and one full round of callbacks are
    // already over.
    bool destroySelfInUpdate = false;

protected:
    void Update() override
    {
        Recorder::Update();
        // Only queues the destruction, so LateUpdate still runs for this probe in the same frame.
        if (destroySelfInUpdate) engine::Destroy(&GetSceneObject());
    }
};

Routine RecordEachFrame(std::vector<std::string>* journal)
{
    for (;;) {
        // Waits before it records, so starting the routine writes nothing; the first entry comes
        // from the routines stage of the next frame.
        co_await NextFrame{};
        journal->push_back("routine");
    }
}

class FrameLoopTest : public ::testing::Test {
protected:
    // One fixed step per frame keeps the journals short and exact.
    FrameLoopTest()
    {
        // With both steps at 0.02 one fixed step falls due in each frame.
        engine.Time().SetFrameStep(0.02f);
        engine.Time().SetFixedStep(0.02f);
    }

    std::vector<std::string> journal; // outlives the engine, whose teardown still records
    Engine engine;
};

TEST_F(FrameLoopTest, OneFrameRunsItsStagesInOrderWhateverOrderSystemsWereAddedIn)
{
    engine.Time().SetFixedStep(0.01f); // two fixed steps this frame
    auto* probe = SceneObject::Create("probe")->AddComponent<PhaseProbe>();
    probe->journal = &journal;
    engine.Step(); // Awake, OnEnable already ran at AddComponent; Start runs in this frame
    // Started after the first Step, so that its first entry lands in the measured frame.
    probe->StartRoutine(RecordEachFrame(&journal));

    // Added last stage first, and inside a stage the later order first.
    static const char* names[] = {"input", "fixed", "sync", "physics", "write-back", "contacts", "update", "routines",
        "animation", "ik", "late"};
    // The names are indexed by stage value, so their order and number must match FrameStage up to
    // Count. The loop runs from the last stage to the first, so a passing result cannot come from
    // the order of insertion.
    for (int stage = static_cast<int>(FrameStage::Count) - 1; stage >= 0; --stage) {
        const std::string name = names[stage];
        // Orders 10 and -10 lie on either side of the engine's own work: "r.Update" has to come
        // between "update -10" and "update 10".
        engine.Stages().Add(static_cast<FrameStage>(stage), 10, [this, name] { journal.push_back(name + " 10"); });
        engine.Stages().Add(static_cast<FrameStage>(stage), -10, [this, name] { journal.push_back(name + " -10"); });
    }
    engine.RunNextFrame([this] { journal.push_back("next-frame"); });
    probe->destroySelfInUpdate = true;
    // Drops what the first frame recorded, such as Start.
    journal.clear();

    engine.Step();

    // The frame of 0.02 holds two fixed steps of 0.01, so the block from fixed to contacts appears
    // twice before update. The probe asks for its destruction in Update, yet OnDisable and
    // OnDestroy come last, after the next-frame queue.
    EXPECT_THAT(journal,
        ElementsAre("input -10", "input 10",                                            //
            "fixed -10", "r.FixedUpdate", "fixed 10", "sync -10", "sync 10", "physics -10", //
            "physics 10", "write-back -10", "write-back 10", "contacts -10", "contacts 10", //
            "fixed -10", "r.FixedUpdate", "fixed 10", "sync -10", "sync 10", "physics -10", //
            "physics 10", "write-back -10", "write-back 10", "contacts -10", "contacts 10", //
            "update -10", "r.Update", "update 10", "routines -10", "routine", "routines 10", //
            "animation -10", "animation 10", "ik -10", "ik 10", "late -10", "r.LateUpdate", "late 10", //
            "next-frame", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(FrameLoopTest, SystemsAddedOrRemovedWhileTheirStageRunsWaitForItsNextRun)
{
    // Declared ahead of the lambda and captured by reference, because the entry removes itself and
    // an entry whose id is known only later.
    StageEntryId second = 0;
    StageEntryId self = 0;
    FrameStages& stages = engine.Stages();
    self = stages.Add(FrameStage::Update, 1, [&] {
        journal.push_back("first");
        // The frame count is already 1 during the first Step, so the edits below happen once;
        // later runs would leave here.
        if (engine.Time().FrameCount() != 1) return;
        stages.Remove(second);
        stages.Remove(self);
        // Lower order than anything: still not called in this run.
        stages.Add(FrameStage::Update, -5, [&] { journal.push_back("added"); });
        // LateUpdate has not begun yet in this frame, so this entry does run in it, unlike the one
        // added to the running stage.
        stages.Add(FrameStage::LateUpdate, 0, [&] { journal.push_back("late added"); });
    });
    second = stages.Add(FrameStage::Update, 2, [&] { journal.push_back("second"); });

    engine.Step();
    // "second" is missing because it was removed before its turn came.
    EXPECT_THAT(journal, ElementsAre("first", "late added"));
    journal.clear();
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("added", "late added"));
    stages.Remove(self); // already gone: ignored
}

TEST_F(FrameLoopTest, AFixedStepChangedDuringAStepSizesTheRestOfTheFrame)
{
    engine.Time().SetFixedStep(0.01f); // two steps due in the first frame
    std::vector<float> steps;
    engine.Stages().Add(FrameStage::PhysicsStep, 0, [&] {
        steps.push_back(engine.Time().FixedStep());
        // After the first step of 0.01 another 0.01 of the frame is left, which the new size
        // splits into two steps of 0.005.
        engine.Time().SetFixedStep(0.005f); // slow motion sets in
    });

    engine.Step();

    // What the physics stepped adds up to the frame's time: nothing lost, nothing twice.
    EXPECT_THAT(steps, ElementsAre(0.01f, 0.005f, 0.005f));
    EXPECT_NEAR(engine.Time().FixedElapsed(), engine.Time().Elapsed(), 1e-6);
}

TEST_F(FrameLoopTest, LifecycleCallbacksRunOnceInOrder)
{
    auto* object = SceneObject::Create("object");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->journal = &journal; // Awake and OnEnable ran before the journal was set
    journal.clear();

    engine.Step();
    // The second frame shows that Start is not repeated.
    engine.Step();
    // Switching off and on gives OnDisable and OnEnable without another Awake or Start, and the
    // immediate destroy adds OnDisable and OnDestroy with no further frame.
    object->SetActive(false);
    object->SetActive(true);
    engine::DestroyImmediate(object);

    EXPECT_THAT(journal,
        ElementsAre("r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate",
            "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(FrameLoopTest, InactiveObjectWakesWhenFirstActivated)
{
    auto* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    // The child is active itself but sits under an inactive parent, so adding the component does
    // not wake it. That leaves time to set the journal before Awake.
    auto* child = SceneObject::Create("child", &parent->GetTransform());
    auto* recorder = child->AddComponent<Recorder>();
    recorder->journal = &journal;
    engine.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

TEST_F(FrameLoopTest, DisabledBehaviourSkipsUpdatesAndStartsWhenEnabled)
{
    auto* recorder = SceneObject::Create("object")->AddComponent<Recorder>();
    recorder->journal = &journal;
    // OnDisable comes from this call. Start has not run yet and stays pending through the disabled
    // frame until the behaviour is enabled again.
    recorder->SetEnabled(false);
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("r.OnDisable"));

    journal.clear();
    recorder->SetEnabled(true);
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

TEST_F(FrameLoopTest, NextFrameAndEndOfFrameQueues)
{
    // Both queues are filled before the same Step and both run in it, the end-of-frame one first.
    engine.RunAtEndOfFrame([this] { journal.push_back("end-of-frame 1"); });
    engine.RunNextFrame([this] {
        journal.push_back("next-frame 1");
        // Queued while the queue runs: both wait for the following frame.
        engine.RunAtEndOfFrame([this] { journal.push_back("end-of-frame 2"); });
        engine.RunNextFrame([this] { journal.push_back("next-frame 2"); });
    });
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("end-of-frame 1", "next-frame 1"));
    journal.clear();
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("end-of-frame 2", "next-frame 2"));
    journal.clear();
    // A third frame finds both queues empty, so an entry runs once and is not kept.
    engine.Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(FrameLoopTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame)
{
    auto* object = SceneObject::Create("doomed");
    auto* probe = object->AddComponent<PhaseProbe>();
    probe->journal = &journal;
    const Ref<SceneObject> handle(object);
    const Ref<PhaseProbe> behaviourHandle(probe);
    engine.Step();

    bool seenAliveAfterDestroy = false;
    // LateUpdate follows the Update in which the probe queues its own destruction, so a handle
    // that still holds here shows the object lives on for the rest of the frame.
    engine.Stages().Add(
        FrameStage::LateUpdate, StageOrder::Behaviours, [&] { seenAliveAfterDestroy = static_cast<bool>(handle); });
    probe->destroySelfInUpdate = true;
    engine.Step();

    EXPECT_TRUE(seenAliveAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviourHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    // The object has also left the list of scene roots, not just its handles.
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0);
}

TEST_F(FrameLoopTest, WeakHandleOfAReusedSlotStaysNone)
{
    auto* first = SceneObject::Create("first");
    const Ref<SceneObject> stale(first);
    engine::DestroyImmediate(first);
    // The new object may take the place the first one left. A handle that compared the place alone
    // would then come alive again and point at the wrong object.
    auto* second = SceneObject::Create("second");
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<SceneObject>(second));
}

TEST_F(FrameLoopTest, TimeAdvancesByTheFrameStepScaledByTheTimeScale)
{
    engine.Time().SetTimeScale(0.5f);
    // Fifty frames of 0.02 make 1.0 second of real time and, at half scale, 0.5 of game time.
    engine.StepFrames(50);
    EXPECT_EQ(engine.Time().FrameCount(), 50);
    EXPECT_NEAR(engine.Time().Elapsed(), 0.5, 1e-5);
    EXPECT_NEAR(engine.Time().RealtimeSinceStartup(), 1.0, 1e-5);
    // The tolerance is one fixed step, since a remainder shorter than a step can still be waiting.
    EXPECT_NEAR(engine.Time().FixedElapsed(), 0.5, 0.02);
}

} // namespace

namespace {

struct Counter {
    // Takes the engine because Extension builds the object from it.
    explicit Counter(Engine&) { ++made; }
    ~Counter() { ++gone; }
    static inline int made = 0;
    static inline int gone = 0;
};

TEST(EngineExtensionTest, MadeOnceAndDestroyedWithTheEngine)
{
    // The counters are static and would carry over from an earlier run in the same process, so
    // they start from zero here.
    Counter::made = Counter::gone = 0;
    {
        Engine engine;
        Counter& first = engine.Extension<Counter>();
        // The second request must return the object already made, not a new one.
        EXPECT_EQ(&engine.Extension<Counter>(), &first);
        EXPECT_EQ(Counter::made, 1);
    }
    EXPECT_EQ(Counter::gone, 1);
}

} // namespace

namespace {

class SelfDestroyingOnAwake : public Behaviour {
protected:
    // Runs inside AddComponent, which therefore has to return null instead of a pointer to the
    // component just destroyed.
    void Awake() override { engine::DestroyImmediate(&GetSceneObject()); }
};

TEST(LifecycleEdgeTest, AwakeThatDestroysItsObjectLeavesNothingBehind)
{
    Engine engine;
    auto* object = SceneObject::Create("doomed");
    const Ref<SceneObject> handle(object);
    EXPECT_EQ(object->AddComponent<SelfDestroyingOnAwake>(), nullptr);
    EXPECT_FALSE(handle);
    // A full frame after the destroy would trip over a callback left behind.
    engine.Step();
}

} // namespace
