/*
 * Exercises the hub that game states report through, first its event type alone and then with an
 * animator graph whose states call the hub on entry and exit. The graph tests start an animator
 * with Play, step the engine so that it evaluates, and read the outcome from the journal or from
 * listeners of their own. The hub keeps the current and the previous state, and a state subscribes
 * to the hub's report events for as long as it is entered. The checks therefore compare those two
 * pointers and the event lists before and after a step.
 */
#include "tests/src/game/flow/LoopFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Orvex::GameCore::testing {
namespace {

class StateManagerProxyTest : public LoopFixture {
protected:
    // Two states, "a" and "b", switched by "OnNext" both ways; "b" is of the derived kind.
    engine::Animator* PlayTwoStates()
    {
        // The default state is "a", so the first engine step after this call enters it. One
        // trigger serves both directions, so setting it again would lead back.
        return Play({{"parameters", {{{"name", "OnNext"}, {"type", "trigger"}}}},
            {"layers", {{{"name", "Base"}, {"defaultState", "a"},
                           {"states", {StateJson("a"), StateJson("b", {}, "loop-test.DerivedState")}},
                           {"transitions", {Transition("a", "b", "OnNext"), Transition("b", "a", "OnNext")}}}}}});
    }
};

TEST_F(StateManagerProxyTest, HandlersByStateTypeRunForSubclassesInTheOrderTheTypesCameAndMayUnsubscribeWhileRunning)
{
    BaseGameStateEvent event;
    RecordingState base;
    DerivedRecordingState derived;
    std::vector<std::string> calls;
    event.Subscribe<DerivedRecordingState>([&](BaseGameState&) { calls.push_back("derived"); });
    // Declared ahead of the subscription because the handler captures it by reference: Subscribe
    // returns the id after the handler is built, and the handler reads it when called.
    BaseGameStateEvent::HandlerId once = 0;
    once = event.Subscribe<RecordingState>([&](BaseGameState&) {
        calls.push_back("recording once");
        // Removes its own entry in the middle of the dispatch. The next handler of the same type
        // must still run, which the first expectation checks.
        EXPECT_TRUE(event.Unsubscribe<RecordingState>(once));
    });
    event.Subscribe<RecordingState>([&](BaseGameState&) { calls.push_back("recording"); });
    event.Subscribe([&](BaseGameState&) { calls.push_back("any"); });

    // A derived state matches its own type, its recording base and the common base, so handlers
    // from three lists run. They go by the order in which the types were first subscribed, not
    // from base to derived.
    event.CallEvent(derived);
    EXPECT_THAT(calls, ElementsAre("derived", "recording once", "recording", "any"));
    calls.clear();
    // This state is not of the derived type, so that list is skipped, and the handler that removed
    // itself is gone.
    event.CallEvent(base);
    EXPECT_THAT(calls, ElementsAre("recording", "any"));

    // The id was used up inside the handler, so a second removal finds nothing and returns false.
    EXPECT_FALSE(event.Unsubscribe<RecordingState>(once));
    EXPECT_FALSE(event.Unsubscribe<StateManagerProxyTest>(1)); // a type with no list
}

TEST_F(StateManagerProxyTest, AReportWithNoStateListeningIsLost)
{
    hub.OnStateComplete();
    hub.OnLevelComplete();
    hub.OnLevelRestart();
    hub.OnLevelFail();
    hub.OnReturnToMenu();
    EXPECT_EQ(hub.CurrentState(), nullptr);
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(StateManagerProxyTest, EnterAndExitRunInTheirOrderAndTheStateHearsTheHubOnlyWhileEntered)
{
    engine::Animator* animator = PlayTwoStates();
    RecordingState* a = State(*animator, "a");
    // Evaluated at each call, so the result belongs to the moment the journal line is written. One
    // event without a listener is enough to make it false.
    const auto listening = [this] {
        return !hub.OnStateCompleteEvent().Empty() && !hub.OnLevelCompleteEvent().Empty() && !hub.OnLevelRestartEvent().Empty()
            && !hub.OnReturnToMenuEvent().Empty();
    };
    // Runs as part of the state's own entry, so the line shows that the subscriptions and the
    // on-state flag are in place before the state's code runs, not after.
    a->onEnter = [&](RecordingState& state) {
        journal.push_back(fmt::format("subscribed {} on state {}", listening(), state.IsOnState()));
    };
    hub.StateEnterSubscribers().Subscribe([&](BaseGameState& state) {
        journal.push_back(fmt::format("listener enter {}", hub.CurrentState() == &state));
    });
    // When exit listeners run, the hub has already moved the state from CurrentState to
    // PreviewState, while the state still counts as entered. Its own OnExit follows after them.
    hub.StateExitSubscribers().Subscribe([&](BaseGameState& state) {
        journal.push_back(fmt::format("listener exit {} {} on state {}", hub.PreviewState() == &state, hub.CurrentState() == nullptr,
            state.IsOnState()));
    });

    engine.Step();
    EXPECT_THAT(journal, ElementsAre("a.OnEnter", "subscribed true on state true", "listener enter true"));
    journal.clear();

    // Delivered at once to "a", while the trigger on the next line waits for the step. That puts
    // a.OnLevelComplete first in the journal.
    hub.OnLevelComplete();
    animator->SetTrigger("OnNext");
    engine.Step();
    // "b" is entered after "a" has fully gone: the exit listener sees no current state.
    EXPECT_THAT(journal, ElementsAre("a.OnLevelComplete", "listener exit true true on state true", "a.OnExit", "b.OnEnter",
                             "listener enter true"));
    EXPECT_FALSE(a->IsOnState());
    EXPECT_EQ(hub.PreviewState(), a);

    // Only "b" listens now, and a listener for the base class of "b" hears it.
    journal.clear();
    hub.OnLevelComplete();
    EXPECT_THAT(journal, ElementsAre("b.OnLevelComplete"));
}

TEST_F(StateManagerProxyTest, ATriggerIsTakenAtTheNextEvaluationAndOneSetOnEntryAtTheNextFrame)
{
    // The test sets the trigger by hand once, for "loading". After that "menu" leaves on the
    // state-complete report and "start", which is given the trigger's name, leaves one frame after
    // its own entry.
    engine::Animator* animator = Play({{"parameters", {{{"name", "OnNext"}, {"type", "trigger"}}}},
        {"layers", {{{"name", "Base"}, {"defaultState", "loading"},
                       {"states", {StateJson("loading"), StateJson("menu"), StateJson("start", "OnNext"), StateJson("end")}},
                       {"transitions", {Transition("loading", "menu", "OnNext"), Transition("menu", "start", "OnNext"),
                                           Transition("start", "end", "OnNext")}}}}}});
    std::vector<std::pair<std::string, std::int64_t>> entries;
    hub.StateEnterSubscribers().Subscribe([&](BaseGameState& state) {
        // The unchecked downcast relies on the states of this graph being RecordingState objects.
        entries.emplace_back(static_cast<RecordingState&>(state).name, Frame());
    });

    engine.Step();
    // "loading" is entered in this step, so its frame is the base for the rest: "menu" at +1,
    // "start" at +2 and "end" at +3.
    const std::int64_t first = Frame();
    animator->SetTrigger("OnNext"); // outside the evaluation
    engine.Step();
    // The menu's start is reported between frames; no state is entered by the report itself.
    hub.OnStateComplete();
    EXPECT_EQ(static_cast<RecordingState*>(hub.CurrentState())->name, "menu");
    // Two frames are enough for "start" and "end"; the third is spare, so an unwanted further
    // entry would show as a fifth element.
    engine.StepFrames(3);
    EXPECT_THAT(entries, ElementsAre(std::pair<std::string, std::int64_t>{"loading", first},
                             std::pair<std::string, std::int64_t>{"menu", first + 1},
                             std::pair<std::string, std::int64_t>{"start", first + 2},
                             std::pair<std::string, std::int64_t>{"end", first + 3}));
}

TEST_F(StateManagerProxyTest, AStateThatGoesIsForgottenAndDropsItsSubscriptions)
{
    engine::Animator* animator = PlayTwoStates();
    engine.Step();
    animator->SetTrigger("OnNext");
    engine.Step();
    // Both pointers must be set before the destruction, or the null checks after it would pass
    // without proving anything.
    ASSERT_NE(hub.CurrentState(), nullptr);
    ASSERT_NE(hub.PreviewState(), nullptr);

    engine::Destroy(&animator->GetSceneObject());
    engine.Step();
    EXPECT_EQ(hub.CurrentState(), nullptr);
    EXPECT_EQ(hub.PreviewState(), nullptr);
    // "b" goes away here without a transition out of it, so empty lists show that its
    // subscriptions do not depend on a normal exit.
    EXPECT_TRUE(hub.OnStateCompleteEvent().Empty());
    EXPECT_TRUE(hub.OnReturnToMenuEvent().Empty());
}

} // namespace
} // namespace Orvex::GameCore::testing
