/*
 * Drives the Animator with small state graphs written as JSON and checks which state it is in, how
 * far that state has played and in what order callbacks arrive. A graph goes from text through
 * LoadGraph into an animator made by the fixture, then time moves either by engine frames or by
 * direct calls to Update with a chosen number of seconds. Test behaviours and an event receiver
 * append short strings to one journal shared by the fixture, and the tests compare that list with
 * the expected sequence. The journal has to be attached after the graph is set and before the
 * first evaluation, or the entry of the default state goes unrecorded.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes "<name>.enter", "<name>.update" and "<name>.exit"; the name is its one field.
class JournalBehaviour : public StateBehaviour {
public:
    // Stays null until the fixture's Listen sets it; callbacks that arrive before that are
    // dropped, though their state name is still checked.
    Journal* journal = nullptr;
    std::string name;
    // Optional hook that runs inside the animator's evaluation, after the update entry is written,
    // so a test can call back into the animator from there.
    std::function<void(Animator&)> duringUpdate;

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override
    {
        // A missing field and one of the wrong type are refused alike, and the name is left as it
        // was.
        const auto found = fields.find("name");
        if (found == fields.end() || !found->is_string()) {
            error = "name: expected a string";
            return false;
        }
        name = found->get<std::string>();
        return true;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { Record("enter", state); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override
    {
        Record("update", state);
        if (duringUpdate) duringUpdate(animator);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { Record("exit", state); }

private:
    void Record(const char* what, const AnimatorStateInfo& state)
    {
        // The "name" field has to repeat the name of the state the behaviour is attached to. That
        // is why the graphs below write it twice, and it catches a callback delivered with another
        // state's info.
        EXPECT_TRUE(state.IsName(name));
        if (journal) journal->push_back(name + "." + what);
    }
};

// Sets the trigger named by its "trigger" field when its state is entered, as the game's loop states do.
class TriggerOnEnter : public StateBehaviour {
public:
    std::string trigger;

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override
    {
        const auto found = fields.find("trigger");
        if (found == fields.end() || !found->is_string()) {
            error = "trigger: expected a string";
            return false;
        }
        trigger = found->get<std::string>();
        return true;
    }
    // The trigger is set while the animator is still evaluating, so a graph can move itself on
    // without any call from the test.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { animator.SetTrigger(trigger); }
};

// Runs during static initialization, before a test can parse a graph that names these types. The
// second type is registered only if the first succeeded, so one flag covers both.
const bool registered = StateBehaviourRegistry::Instance().Register<JournalBehaviour>("animator-test.Journal")
    && StateBehaviourRegistry::Instance().Register<TriggerOnEnter>("animator-test.TriggerOnEnter");

// Receives the animation events of an animator on the same object. Unlike the state behaviours it
// does not check for a null journal, so the journal must be set before the first event can fire.
class EventJournal : public Behaviour, public IAnimationEventReceiver {
public:
    Journal* journal = nullptr;

    void OnAnimationEvent(const AnimationEvent& event) override
    {
        // An empty string and a zero integer are left out of the entry: "Middle" with the integer
        // 2 becomes "Middle#2", "Middle" with the string "once" becomes "Middle(once)", and a bare
        // event is just its function name.
        std::string entry = event.functionName;
        if (!event.stringParameter.empty()) entry += "(" + event.stringParameter + ")";
        if (event.intParameter != 0) entry += "#" + std::to_string(event.intParameter);
        journal->push_back(entry);
    }
};

// Text that is not valid JSON makes the parser throw. Valid JSON that is refused as a graph fails
// the test with the reason and yields null, and the test carries on with that null graph. The
// result is shared and const, so several animators can use one graph.
std::shared_ptr<const AnimatorGraph> LoadGraph(std::string_view text)
{
    std::string error;
    auto graph = AnimatorGraph::FromJson(nlohmann::ordered_json::parse(text), error);
    EXPECT_TRUE(graph) << error;
    return graph ? std::make_shared<const AnimatorGraph>(std::move(*graph)) : nullptr;
}

// "idle" goes to "show" on the trigger "show"; "show" plays one second and goes back.
constexpr const char* SplashGraph = R"({
    "parameters": [{"name": "show", "type": "trigger"}],
    "layers": [{
        "name": "Base Layer",
        "defaultState": "default",
        "states": [{"name": "default", "length": 1, "loop": true}, {"name": "show", "length": 1}],
        "transitions": [
            {"from": "default", "to": "show", "conditions": [{"parameter": "show"}]},
            {"from": "show", "to": "default", "hasExitTime": true, "exitTime": 1}
        ]
    }]
})";

// Gives each test its own engine, log capture and journal, so states, warnings and entries do not
// carry over between tests.
class AnimatorTest : public ::testing::Test {
protected:
    // A failed registration shows up here by itself, rather than merely as a graph that does not
    // load.
    AnimatorTest() { EXPECT_TRUE(registered); }

    // Creates a new object on each call and points the fixture's object at the latest one; a test
    // that needs two animators must keep the returned pointers. The graph is set but nothing is
    // evaluated yet, so the caller can still set parameters, speed or journals before the first
    // state is entered.
    Animator* MakeAnimator(std::string_view graph, const char* name = "animated")
    {
        object = SceneObject::Create(name);
        Animator* animator = object->AddComponent<Animator>();
        animator->SetGraph(LoadGraph(graph));
        return animator;
    }

    // Gives an empty string before the first evaluation and for a layer that does not exist, which
    // the tests use to tell "no state" from a wrong state.
    std::string StateName(const Animator& animator, int layer = 0) const
    {
        return std::string(animator.GetCurrentStateInfo(layer).name);
    }

    // Hands every journal behaviour of the animator the fixture's journal.
    void Listen(Animator& animator)
    {
        // The behaviours exist as soon as a graph is set and survive a Rebind, but they belong to
        // that graph: after another SetGraph the new ones have no journal until this is called
        // again.
        for (JournalBehaviour* behaviour : animator.GetBehaviours<JournalBehaviour>()) behaviour->journal = &journal;
    }

    Journal journal; // outlives the engine, whose teardown may still record
    // Members are destroyed in reverse order, so the capture is in place before the engine starts
    // and is still there while it shuts down.
    LogCapture log;
    Engine engine;
    SceneObject* object = nullptr;
};

// Setting a graph enters nothing. The graph names no default state, so the first one listed is
// used, and the evaluation that enters it also updates it.
TEST_F(AnimatorTest, DefaultStatesAreEnteredByTheFirstEvaluation)
{
    Animator* animator = MakeAnimator(R"({"layers": [{"name": "L", "states": [
        {"name": "idle", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "idle"}}]}]}]})");
    Listen(*animator);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(StateName(*animator), "");
    EXPECT_THAT(journal, IsEmpty());

    engine.Step();
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(StateName(*animator), "idle");
    EXPECT_THAT(journal, ElementsAre("idle.enter", "idle.update"));
}

// The stage callbacks are added in the opposite order to the expected one, and the animator is
// made after both. The result therefore depends on the stage order and not on when each part was
// registered.
TEST_F(AnimatorTest, EvaluatesBetweenTheRoutinesAndTheIkStageWhenEverItWasMade)
{
    // Captures the pointer and not a copy of the text, which works because the callers pass string
    // literals.
    const auto note = [this](const char* what) { return [this, what] { journal.push_back(what); }; };
    engine.Stages().Add(FrameStage::InverseKinematics, 0, note("ik"));
    engine.Stages().Add(FrameStage::Routines, 100, note("routines"));
    Animator* animator = MakeAnimator(R"({"layers": [{"name": "L", "states": [
        {"name": "idle", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "idle"}}]}]}]})");
    Listen(*animator);

    engine.Step();

    EXPECT_THAT(journal, ElementsAre("routines", "idle.enter", "idle.update", "ik"));
}

TEST_F(AnimatorTest, ATriggerChangesTheStateAtTheNextEvaluationAndIsConsumed)
{
    Animator* animator = MakeAnimator(SplashGraph);
    engine.Step();

    // Setting a trigger only marks it as pending: the state is unchanged and GetBool reads true
    // until an evaluation takes a transition that uses it.
    animator->SetTrigger("show");
    EXPECT_EQ(StateName(*animator), "default");
    EXPECT_TRUE(animator->GetBool("show"));
    engine.Step();
    EXPECT_EQ(StateName(*animator), "show");
    EXPECT_FALSE(animator->GetBool("show"));

    // Update(0) applies it now, without moving time.
    engine.StepFrames(70);
    // Seventy frames of a sixtieth of a second are about 1.17 seconds, enough for the one-second
    // "show" to leave by its exit time and for "default" to play a little.
    ASSERT_EQ(StateName(*animator), "default");
    // Kept to prove that "default" had advanced, so the zero read after the change shows that
    // entering a state starts its time afresh.
    const float time = animator->GetCurrentStateInfo(0).normalizedTime;
    animator->SetTrigger("show");
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator), "show");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    // A second step of zero must not move the time or leave "show" again.
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_GT(time, 0.0f);
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsAPendingTrigger)
{
    Animator* animator = MakeAnimator(SplashGraph);
    engine.Step();
    animator->SetTrigger("show");
    // The trigger is withdrawn before any evaluation sees it, so the next frame finds no condition
    // that holds.
    animator->ResetTrigger("show");
    engine.Step();
    EXPECT_EQ(StateName(*animator), "default");
}

// A transition without an exit time depends on its conditions alone, so it is taken even though no
// time passes. The way back from "show" needs normalized time 1, which speed zero keeps out of
// reach however many frames go by.
TEST_F(AnimatorTest, ATriggerWithoutExitTimeReachesItsStateAtSpeedZero)
{
    Animator* animator = MakeAnimator(SplashGraph);
    animator->SetSpeed(0.0f);
    animator->SetTrigger("show");
    engine.Step();
    EXPECT_EQ(StateName(*animator), "show");
    engine.StepFrames(200);
    EXPECT_EQ(StateName(*animator), "show");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TheSplashReturnsToDefaultAfterTheClipPlayedAtOneOverScreenTime)
{
    // Plays the one-second clip over screenTime seconds: the speed is 1 / 2.5 = 0.4, so normalized
    // time 1 is reached after 2.5 seconds.
    class Splash : public Behaviour {
    public:
        Animator* animator = nullptr;
        float screenTime = 2.5f;
        double startedAt = -1.0;
        // Negative means the routine has not finished; the test steps until this turns zero or
        // more.
        double endedAt = -1.0;

    protected:
        void Start() override { StartRoutine(Show()); }

    private:
        Routine Show()
        {
            startedAt = Engine::Current().Time().Elapsed();
            animator->SetSpeed(1.0f / screenTime);
            animator->SetTrigger("show");
            // The trigger is applied by the animation phase, which comes after the routines, so
            // the state is first looked at one frame later, when "show" has been entered.
            co_await NextFrame{};
            while (!animator->GetCurrentStateInfo(0).IsName("default")) co_await NextFrame{};
            endedAt = Engine::Current().Time().Elapsed();
        }
    };

    Animator* animator = MakeAnimator(SplashGraph, "splash");
    auto* splash = object->AddComponent<Splash>();
    // Must be assigned before the engine steps, because the routine begun in Start uses it at
    // once.
    splash->animator = animator;
    // The 400 frames are a limit of about 6.7 seconds, so a state that never returns fails the
    // test instead of hanging it.
    ASSERT_TRUE(engine.StepUntil([&] { return splash->endedAt >= 0.0; }, 400));

    // The state changes in the animation phase and the routine sees it in the next frame's.
    const double frame = engine.Time().FrameStep();
    // The clip must not end early; the small tolerance absorbs rounding in the summed frame times.
    // With frames of a sixtieth of a second the upper bound is about 2.533 seconds.
    EXPECT_GE(splash->endedAt - splash->startedAt, 2.5 - 1e-6);
    EXPECT_LE(splash->endedAt - splash->startedAt, 2.5 + 2 * frame + 1e-6);
}

// Uses direct updates so that each step lands just before, on or past an exit time. All lengths
// are one second or zero, so for the timed states seconds and normalized time are the same number.
TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirNormalizedTime)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "go", "type": "trigger"}],
        "layers": [{"name": "L", "states": [
            {"name": "once", "length": 1},
            {"name": "loop", "length": 1, "loop": true},
            {"name": "held", "length": 1},
            {"name": "end"}
        ], "transitions": [
            {"from": "once", "to": "loop", "hasExitTime": true, "exitTime": 1},
            {"from": "loop", "to": "held", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "go"}]},
            {"from": "held", "to": "end", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "go"}]}
        ]}]
    })");
    animator->Update(0.0f); // object is live: enters "once"
    animator->Update(0.99f);
    EXPECT_EQ(StateName(*animator), "once");
    // The time goes from 0.99 to 1, and reaching the exit time is enough; it does not have to be
    // exceeded.
    animator->Update(0.01f);
    EXPECT_EQ(StateName(*animator), "loop");

    // A looping state takes it only when a step passes 0.5, 1.5, ...: the trigger set at 0.6 waits for 1.5.
    animator->Update(0.6f);
    animator->SetTrigger("go");
    animator->Update(0.0f);
    animator->Update(0.8f);
    EXPECT_EQ(StateName(*animator), "loop");
    // 0.6 + 0.8 gives 1.4: the time of a looping state is not wrapped back to 0.4, and the pending
    // trigger has not been used because no exit point lies between 0.6 and 1.4.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.4f, 1e-5f);
    // Brings the time to 1.5, the exit point of the second loop, where the trigger set earlier is
    // finally taken.
    animator->Update(0.1f);
    EXPECT_EQ(StateName(*animator), "held");

    // A state that does not loop takes it at any evaluation past its exit time, and its time keeps growing.
    animator->Update(1.7f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.7f, 1e-5f);
    animator->SetTrigger("go");
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator), "end");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f); // zero length: finished at once
}

TEST_F(AnimatorTest, TheLoopGraphFollowsItsTriggersAndSublevels)
{
    // The route of the game loop: each state only sets triggers, the graph picks the successor.
    Animator* animator = MakeAnimator(R"({
        "parameters": [
            {"name": "OnNext", "type": "trigger"}, {"name": "OnLevelComplete", "type": "trigger"},
            {"name": "sublevels", "type": "int"}
        ],
        "layers": [{"name": "Base Layer", "defaultState": "level_start", "states": [
            {"name": "level_start", "behaviours": [
                {"type": "animator-test.Journal", "fields": {"name": "level_start"}},
                {"type": "animator-test.TriggerOnEnter", "fields": {"trigger": "OnNext"}}]},
            {"name": "sub_start", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "sub_start"}}]},
            {"name": "sub_complete", "behaviours": [
                {"type": "animator-test.Journal", "fields": {"name": "sub_complete"}},
                {"type": "animator-test.TriggerOnEnter", "fields": {"trigger": "OnNext"}}]},
            {"name": "level_complete", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "level_complete"}}]}
        ], "transitions": [
            {"from": "level_start", "to": "sub_start", "conditions": [{"parameter": "OnNext"}]},
            {"from": "sub_start", "to": "sub_complete", "conditions": [{"parameter": "OnLevelComplete"}]},
            {"from": "sub_complete", "to": "sub_start", "conditions": [
                {"parameter": "OnNext"}, {"parameter": "sublevels", "mode": "greater", "value": 0}]},
            {"from": "sub_complete", "to": "level_complete", "conditions": [
                {"parameter": "OnNext"}, {"parameter": "sublevels", "mode": "equals", "value": 0}]}
        ]}]
    })");
    // Both behaviours of a state are active, but just the journal ones need attaching; the others
    // act through the animator they are handed.
    Listen(*animator);
    animator->SetInteger("sublevels", 2);
    // Wins one sublevel. The count is lowered before the trigger is set, because the successor of
    // "sub_complete" is chosen by it: from 2 to 1 leads back to "sub_start", from 1 to 0 leads on
    // to "level_complete". The two frames cover the change to "sub_complete" and the one caused by
    // the trigger its entry sets.
    const auto winSublevel = [&] {
        ASSERT_EQ(StateName(*animator), "sub_start");
        animator->SetInteger("sublevels", animator->GetInteger("sublevels") - 1);
        animator->SetTrigger("OnLevelComplete");
        engine.StepFrames(2);
    };

    // No trigger is set by the test here: entering "level_start" sets "OnNext" itself, and
    // "sub_start" is reached within the two frames.
    engine.StepFrames(2);
    winSublevel();
    winSublevel();
    EXPECT_EQ(StateName(*animator), "level_complete");
    // Dropping updates and exits leaves the route through the graph, independent of how many
    // frames each state lasted.
    std::erase_if(journal, [](const std::string& entry) { return !entry.ends_with(".enter"); });
    EXPECT_THAT(journal, ElementsAre("level_start.enter", "sub_start.enter", "sub_complete.enter", "sub_start.enter",
                             "sub_complete.enter", "level_complete.enter"));
}

// The values given to the three parameters and the state that must be current after one
// evaluation.
struct ConditionCase {
    bool flag;
    int count;
    float blend;
    const char* state;
};

class ConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// Several transitions can hold at once and the first listed wins. With the flag false, count 5 and
// blend 0.3, both "not_flag" and "blend_set" hold, and "not_flag" is taken because it comes
// earlier.
TEST_P(ConditionTest, TransitionsTakeTheFirstWhoseConditionsAllHold)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "flag", "type": "bool"}, {"name": "count", "type": "int", "default": 5},
                       {"name": "blend", "type": "float"}],
        "layers": [{"name": "L", "states": [{"name": "wait", "length": 1}, {"name": "flag_and_many"}, {"name": "not_flag"},
            {"name": "few"}, {"name": "blend_low"}, {"name": "blend_set"}, {"name": "count_not_5"}],
        "transitions": [
            {"from": "wait", "to": "flag_and_many", "conditions": [{"parameter": "flag", "mode": "true"},
                {"parameter": "count", "mode": "greater", "value": 2}]},
            {"from": "wait", "to": "not_flag", "conditions": [{"parameter": "flag", "mode": "false"},
                {"parameter": "blend", "mode": "equals", "value": 0.3}]},
            {"from": "wait", "to": "few", "conditions": [{"parameter": "count", "mode": "less", "value": 2}]},
            {"from": "wait", "to": "blend_low", "conditions": [{"parameter": "blend", "mode": "less", "value": -1}]},
            {"from": "wait", "to": "blend_set", "conditions": [{"parameter": "blend", "mode": "notEquals", "value": 0}]},
            {"from": "wait", "to": "count_not_5", "conditions": [{"parameter": "count", "mode": "notEquals", "value": 5}]}
        ]}]
    })");
    animator->SetBool("flag", GetParam().flag);
    animator->SetInteger("count", GetParam().count);
    animator->SetFloat("blend", GetParam().blend);
    // One step of zero both enters "wait" and tests its transitions, so no time is needed to reach
    // the expected state.
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator), GetParam().state);
}

// The first case satisfies no transition and stays in "wait". With true and 2, "greater than 2"
// and "less than 2" both fail, which leaves "count_not_5". With true and 1, "few" is taken ahead
// of "count_not_5", which holds as well. The two 0.3 cases also need the graph's 0.3 to compare
// equal to the float 0.3f.
INSTANTIATE_TEST_SUITE_P(Cases, ConditionTest,
    ::testing::Values(ConditionCase{false, 5, 0.0f, "wait"}, ConditionCase{true, 3, 0.0f, "flag_and_many"},
        ConditionCase{true, 2, 0.0f, "count_not_5"}, ConditionCase{false, 5, 0.3f, "not_flag"},
        ConditionCase{true, 5, 0.3f, "flag_and_many"}, ConditionCase{true, 1, 0.0f, "few"},
        ConditionCase{false, 5, -2.0f, "blend_low"}, ConditionCase{false, 5, 0.5f, "blend_set"}));

// The trigger "hit" is a condition both of the transition from "idle" to "walk" and of the
// any-state transition to "hit". Ending in "hit" shows that any-state transitions are tried before
// the state's own.
TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndReenterOnlyWhenAllowed)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "hit", "type": "trigger"}, {"name": "stun", "type": "trigger"}, {"name": "next", "type": "trigger"}],
        "layers": [{"name": "L", "states": [
            {"name": "idle", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "idle"}}]},
            {"name": "walk", "length": 1},
            {"name": "hit", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "hit"}}]},
            {"name": "stun", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "stun"}}]}
        ], "transitions": [
            {"from": "idle", "to": "walk", "conditions": [{"parameter": "hit"}]},
            {"from": "hit", "to": "idle", "conditions": [{"parameter": "next"}]}
        ], "anyStateTransitions": [
            {"to": "hit", "conditions": [{"parameter": "hit"}]},
            {"to": "stun", "conditions": [{"parameter": "stun"}], "canTransitionToSelf": true}
        ]}]
    })");
    Listen(*animator);
    animator->Update(0.0f);
    animator->SetTrigger("hit");
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator), "hit");

    // Not to itself: the trigger stays set and the state goes on.
    animator->Update(0.5f);
    animator->SetTrigger("hit");
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator), "hit");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    EXPECT_TRUE(animator->GetBool("hit"));
    // A trigger left pending here would pull the animator back to "hit" once "stun" is current,
    // and spoil the re-entry check below.
    animator->ResetTrigger("hit");

    animator->SetTrigger("stun");
    animator->Update(0.5f);
    animator->SetTrigger("stun");
    // "stun" is already current and may transition to itself, so it is exited and entered again.
    // The name alone cannot show this; the time back at zero and the second pair of journal
    // entries do.
    animator->Update(0.5f);
    EXPECT_EQ(StateName(*animator), "stun");
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    std::erase_if(journal, [](const std::string& entry) { return entry.ends_with(".update"); });
    EXPECT_THAT(journal, ElementsAre("idle.enter", "idle.exit", "hit.enter", "hit.exit", "stun.enter", "stun.exit", "stun.enter"));
}

// State "a" carries two behaviours, so the journal also shows that both hear one callback before
// either hears the next.
TEST_F(AnimatorTest, StateBehavioursHearExitThenEnterAndAnUpdatePerEvaluation)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "go", "type": "trigger"}],
        "layers": [{"name": "L", "states": [
            {"name": "a", "length": 1, "behaviours": [
                {"type": "animator-test.Journal", "fields": {"name": "a"}},
                {"type": "animator-test.Journal", "fields": {"name": "a"}}]},
            {"name": "b", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "b"}}]}
        ], "transitions": [
            {"from": "a", "to": "b", "conditions": [{"parameter": "go"}], "duration": 0.5},
            {"from": "b", "to": "a", "conditions": [{"parameter": "go"}]}
        ]}]
    })");
    Listen(*animator);
    const std::vector<JournalBehaviour*> behaviours = animator->GetBehaviours<JournalBehaviour>();
    ASSERT_EQ(behaviours.size(), 3u);
    // The list follows the order of the states in the graph, so the two behaviours of "a" come
    // before the one of "b".
    EXPECT_EQ(behaviours[2]->name, "b");
    // Asking for the base type finds the same three, since the lookup also matches derived types.
    EXPECT_EQ(animator->GetBehaviours<StateBehaviour>().size(), 3u);

    engine.Step();
    animator->SetTrigger("go");
    engine.Step(); // a transition's duration is not waited for
    EXPECT_EQ(StateName(*animator), "b");
    engine.StepFrames(2);
    animator->SetTrigger("go");
    animator->Update(0.0f);
    // A state entered by a transition gets its first update at the next evaluation, while the
    // default state is entered and updated in one. The state being left is still updated before
    // its exit.
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.enter", "a.update", "a.update", // first evaluation
                             "a.update", "a.update", "a.exit", "a.exit", "b.enter", // the trigger's
                             "b.update", "b.update",                                // two frames in b
                             "b.update", "b.exit", "a.enter", "a.enter"));          // Update(0)

    // Another animator on the same graph has its own behaviours.
    Animator* other = SceneObject::Create("other")->AddComponent<Animator>();
    other->SetGraph(animator->Graph());
    // The graph is shared between the two animators, but the behaviours are instances of each
    // animator, so their fields and journals are separate.
    EXPECT_NE(other->GetBehaviours<JournalBehaviour>()[0], behaviours[0]);
}

TEST_F(AnimatorTest, UpdatesAndRestartsFromInsideTheEvaluationAreRefused)
{
    Animator* animator = MakeAnimator(R"({"layers": [{"name": "L", "states": [
        {"name": "a", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "a"}}]}]}]})");
    Listen(*animator);
    // Tries all three calls in the middle of an evaluation. If the nested Update were accepted, it
    // would run this hook again without end.
    animator->GetBehaviours<JournalBehaviour>()[0]->duringUpdate = [](Animator& self) {
        self.Update(0.0f);
        self.Rebind();
        self.SetGraph(nullptr);
    };
    engine.Step();
    // One enter and one update mean that none of the refused calls restarted the state or
    // evaluated it again.
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.update"));
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "was asked to update from inside its own evaluation"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "cannot rebind from inside its own evaluation"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "cannot take a new graph from inside its own evaluation"));
}

// Restarting is checked in both forms. A Rebind keeps the graph and its behaviours but puts
// parameters back to their defaults, while a new graph replaces both.
TEST_F(AnimatorTest, ANewGraphOrRebindExitsTheCurrentStatesAndStartsOver)
{
    constexpr const char* graph = R"({
        "parameters": [{"name": "go", "type": "trigger"}, {"name": "count", "type": "int", "default": 4}],
        "layers": [{"name": "L", "states": [
            {"name": "a", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "a"}}]},
            {"name": "b", "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "b"}}]}
        ], "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "go"}]}]}]
    })";
    Animator* animator = MakeAnimator(graph);
    Listen(*animator);
    // Set before the first evaluation, which enters "a" and then takes the trigger, so "b" is
    // current after a single frame.
    animator->SetTrigger("go");
    animator->SetInteger("count", 9);
    engine.Step();
    ASSERT_EQ(StateName(*animator), "b");

    animator->Rebind();
    EXPECT_FALSE(animator->IsInitialized());
    // The default from the graph replaces the 9 set above. The current state is left at once,
    // while the default state is entered only by the next evaluation.
    EXPECT_EQ(animator->GetInteger("count"), 4);
    engine.Step();
    EXPECT_EQ(StateName(*animator), "a");

    animator->SetGraph(LoadGraph(graph));
    EXPECT_EQ(StateName(*animator), "");
    std::erase_if(journal, [](const std::string& entry) { return entry.ends_with(".update"); });
    // The exit of "b" comes from the Rebind and the last exit of "a" from the new graph. Nothing
    // follows it, because the new graph has not been evaluated.
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.exit", "b.enter", "b.exit", "a.enter", "a.exit"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassOverTheirTime)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "once", "type": "trigger"}, {"name": "instant", "type": "trigger"}],
        "layers": [{"name": "L", "states": [
            {"name": "loop", "length": 1, "loop": true, "events": [
                {"time": 0, "function": "Start"}, {"time": 0.5, "function": "Middle", "int": 2}]},
            {"name": "once", "length": 2, "events": [{"time": 0.5, "function": "Middle", "string": "once"},
                {"time": 1, "function": "End"}]},
            {"name": "after"},
            {"name": "instant", "events": [{"time": 0.5, "function": "A"}, {"time": 1, "function": "B"}]}
        ], "transitions": [
            {"from": "loop", "to": "once", "conditions": [{"parameter": "once"}]},
            {"from": "once", "to": "after", "hasExitTime": true, "exitTime": 1},
            {"from": "after", "to": "instant", "conditions": [{"parameter": "instant"}]}
        ]}]
    })");
    // The receiver sits on the animator's own object, where events are delivered, and gets its
    // journal before the first update because an event at time 0 fires on entry.
    auto* receiver = object->AddComponent<EventJournal>();
    receiver->journal = &journal;

    animator->Update(0.0f);
    EXPECT_THAT(journal, ElementsAre("Start"));
    animator->Update(0.5f);
    // The time stands exactly on the event at 0.5 that has just fired; a step of zero must not
    // fire it twice.
    animator->Update(0.0f);
    animator->Update(0.25f);
    // One large step passes two more loops: each loop's events once, in time order.
    animator->Update(2.0f);
    // The large step goes from 0.75 to 2.75 and crosses 1, 1.5, 2 and 2.5, which adds "Start",
    // "Middle#2", "Start", "Middle#2" to the two entries already there.
    EXPECT_THAT(journal, ElementsAre("Start", "Middle#2", "Start", "Middle#2", "Start", "Middle#2"));

    journal.clear();
    animator->SetTrigger("once");
    animator->Update(0.0f);
    animator->Update(5.0f); // the end event fires before the exit-time transition leaves
    // Five seconds in a two-second state reach normalized time 2.5, yet each event fires once,
    // since a state that does not loop makes a single pass.
    EXPECT_THAT(journal, ElementsAre("Middle(once)", "End"));
    EXPECT_EQ(StateName(*animator), "after");

    journal.clear();
    animator->SetTrigger("instant");
    animator->Update(0.0f);
    animator->Update(1.0f);
    EXPECT_THAT(journal, ElementsAre("A", "B")); // a zero-length state plays all its events on entry
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverWarnsOnce)
{
    Animator* animator =
        MakeAnimator(R"({"layers": [{"name": "L", "states": [{"name": "a", "length": 1, "loop": true,
            "events": [{"time": 0.5, "function": "Lost"}]}]}]})", "curtain");
    // About 3.3 seconds of a one-second loop pass the event at 0.5 three times, so a count of one
    // shows that repeats are suppressed.
    engine.StepFrames(200);
    EXPECT_EQ(log.Count(Log::Level::Warning, "Animation event 'Lost' of state 'a' has no receiver on 'curtain'"), 1);
    EXPECT_TRUE(animator->IsInitialized());
}

// The parameter picks the way of pausing: true disables the component, false deactivates the whole
// object. Both must behave alike.
class PauseTest : public AnimatorTest, public ::testing::WithParamInterface<bool> {
protected:
    void Pause(Animator& animator, bool paused)
    {
        if (GetParam()) animator.SetEnabled(!paused);
        else animator.GetSceneObject().SetActive(!paused);
    }
};

TEST_P(PauseTest, APausedAnimatorKeepsItsStateTimeAndParameters)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "go", "type": "trigger"}, {"name": "level", "type": "int"}],
        "layers": [{"name": "L", "states": [
            {"name": "a", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "a"}}]},
            {"name": "b", "length": 1, "behaviours": [{"type": "animator-test.Journal", "fields": {"name": "b"}}]}
        ], "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "go"}]}]}]
    })");
    Listen(*animator);
    engine.StepFrames(30);
    const float time = animator->GetCurrentStateInfo(0).normalizedTime;

    Pause(*animator, true);
    animator->SetInteger("level", 3);
    animator->SetTrigger("go");
    // A direct Update is ignored during the pause as well, so the pending trigger stays unused;
    // parameters can still be written.
    animator->Update(0.0f);
    engine.StepFrames(30);
    EXPECT_EQ(StateName(*animator), "a");
    // Compared exactly, without a tolerance, because no time at all may be added.
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, time);

    Pause(*animator, false);
    EXPECT_EQ(animator->GetInteger("level"), 3);
    engine.Step();
    EXPECT_EQ(StateName(*animator), "b");
    std::erase_if(journal, [](const std::string& entry) { return entry.ends_with(".update"); });
    // Pausing and resuming add no exit or enter of their own; the change to "b" comes from the
    // trigger set during the pause.
    EXPECT_THAT(journal, ElementsAre("a.enter", "a.exit", "b.enter"));
}

INSTANTIATE_TEST_SUITE_P(ComponentOrObject, PauseTest, ::testing::Values(true, false));

TEST_F(AnimatorTest, AGraphSetWhileInactiveStartsWhenTheObjectIsActivated)
{
    // Built by hand, because MakeAnimator would set the graph on an object that is already active.
    object = SceneObject::Create("inactive");
    object->SetActive(false);
    Animator* animator = object->AddComponent<Animator>();
    animator->SetGraph(LoadGraph(SplashGraph));
    engine.StepFrames(3);
    EXPECT_FALSE(animator->IsInitialized());
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(StateName(*animator), "default");
}

TEST_F(AnimatorTest, TimeFollowsTheScaledOrUnscaledFrameTime)
{
    Animator* scaled = MakeAnimator(SplashGraph);
    Animator* unscaled = MakeAnimator(SplashGraph);
    unscaled->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    scaled->SetSpeed(2.0f);
    engine.Time().SetTimeScale(0.5f);
    engine.StepFrames(60);
    // Sixty frames are one second: the scaled animator gets 1 x 0.5 x speed 2 = 1, and the
    // unscaled one gets 1 x speed 1 = 1.
    EXPECT_NEAR(scaled->GetCurrentStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    EXPECT_NEAR(unscaled->GetCurrentStateInfo(0).normalizedTime, 1.0f, 1e-4f);

    engine.Time().SetTimeScale(0.0f);
    engine.StepFrames(30);
    EXPECT_NEAR(scaled->GetCurrentStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    // With the time scale at zero the scaled animator stands still, while thirty more frames add
    // 0.5 to the other.
    EXPECT_NEAR(unscaled->GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, LayersPlayTheirOwnStatesOnSharedParameters)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "go", "type": "trigger"}, {"name": "face", "type": "bool"}],
        "layers": [
            {"name": "Body", "states": [{"name": "stand", "length": 1}, {"name": "run", "length": 1}],
             "transitions": [{"from": "stand", "to": "run", "conditions": [{"parameter": "go"}]}]},
            {"name": "Face", "weight": 0.5, "states": [{"name": "calm", "length": 2, "tag": "mood"}, {"name": "smile"}],
             "transitions": [{"from": "calm", "to": "smile", "conditions": [{"parameter": "face", "mode": "true"}]}]}
        ]
    })");
    animator->Update(0.5f);
    animator->SetTrigger("go");
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator, 0), "run");
    const AnimatorStateInfo face = animator->GetCurrentStateInfo(1);
    EXPECT_TRUE(face.IsName("calm"));
    EXPECT_TRUE(face.IsTag("mood"));
    EXPECT_EQ(face.length, 2.0f);
    // Half a second of a two-second state is 0.25; the layer's weight of 0.5 has no part in this.
    // The step of zero that moved "Body" to "run" left this layer where it was.
    EXPECT_FLOAT_EQ(face.normalizedTime, 0.25f);
    animator->SetBool("face", true);
    animator->Update(0.0f);
    EXPECT_EQ(StateName(*animator, 1), "smile");

    // A layer index past the end gives an empty state and an error in the log.
    EXPECT_EQ(StateName(*animator, 2), "");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "has no layer 2"));
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersWarnOncePerNameAndChangeNothing)
{
    Animator* animator = MakeAnimator(R"({
        "parameters": [{"name": "show", "type": "trigger"}, {"name": "count", "type": "int", "default": 2}],
        "layers": [{"name": "L", "states": [{"name": "a"}]}]
    })", "panel");
    animator->SetTrigger("hide");
    animator->SetTrigger("hide");
    // The warning is tied to the name and not to the setter, so this third call with another type
    // still leaves a single message for "hide".
    animator->SetFloat("hide", 1.0f);
    // Reading an unknown integer yields zero, after a warning of its own.
    EXPECT_EQ(animator->GetInteger("missing"), 0);
    animator->SetInteger("show", 5);
    animator->SetBool("count", true);
    // A value of the wrong type is dropped rather than converted: the count keeps its default of 2
    // and the trigger is not set.
    EXPECT_EQ(animator->GetInteger("count"), 2);
    EXPECT_FALSE(animator->GetBool("show"));

    EXPECT_EQ(log.Count(Log::Level::Warning, "Animator on 'panel' has no parameter 'hide'"), 1);
    EXPECT_EQ(log.Count(Log::Level::Warning, "no parameter 'missing'"), 1);
    EXPECT_EQ(log.Count(Log::Level::Warning, "Animator on 'panel': parameter 'show' is of type trigger, not int"), 1);
    EXPECT_EQ(log.Count(Log::Level::Warning, "parameter 'count' is of type int, not bool"), 1);
}

} // namespace
