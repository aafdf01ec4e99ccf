/*
 * Exercises how callbacks are connected, tied to an owner and released, across events, frame
 * stages, signal buses and reactive subjects. Most cases raise a source from the update stage of
 * real frames, passing a rising frame number, so the recorded values tell both how often and in
 * which frame a callback ran. The recurring pattern is to connect, step, end the connection or its
 * owner or source, then step again and see that nothing more was recorded. Releasing late or twice
 * has to be harmless, while handing a connection to the wrong source has to be refused with an
 * error.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"
#include "engine/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Listener : public Behaviour {};

// A source raised from the update stage, so every case runs through real frames.
class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest()
    {
        engine.Stages().Add(FrameStage::Update, 0, [this] {
            // A test may reset the source between frames, hence the check. The counter moves only
            // when a source exists, so the first raise passes 1, the second 2.
            if (source) source->Raise(++frame);
        });
    }

    Connection Listen()
    {
        return source->Connect([this](int value) { calls.push_back(value); });
    }

    Engine engine;
    std::unique_ptr<Event<int>> source = std::make_unique<Event<int>>();
    std::vector<int> calls;
    int frame = 0;
};

struct DestroyCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it must not capture.
    void (*destroy)(SceneObject&);
};

class OwnerDestroyedTest : public ConnectionTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(OwnerDestroyedTest, ACallbackTiedToAnOwnerDestroyedBeforeTheFireIsNeverCalled)
{
    auto* owner = SceneObject::Create("owner")->AddComponent<Listener>();
    Connection connection = Listen();
    connection.TieTo(*owner);
    engine.Step();
    EXPECT_THAT(calls, ElementsAre(1));

    GetParam().destroy(owner->GetSceneObject());
    // Holds for both cases: even when the destroy is only queued, the connection must count as
    // ended at once, not at the end of the frame.
    EXPECT_FALSE(connection.IsConnected());
    engine.Step(); // a deferred destroy is still queued while the source fires
    engine.Step();
    // The two further frames raised 2 and 3; neither may show up here.
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_TRUE(source->Empty());
    // The tie has already ended this connection, so releasing it by hand has nothing left to do.
    connection.Release();
}

const auto destroyCases =
    ::testing::Values(DestroyCase{"Deferred", [](SceneObject& object) { engine::Destroy(&object); }},
        DestroyCase{"Immediate", [](SceneObject& object) { engine::DestroyImmediate(&object); }});
// Turns the case into the last part of the test name, such as "Deferred"; the framework wants
// these names unique and alphanumeric.
const auto destroyCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Lifetimes, OwnerDestroyedTest, destroyCases, destroyCaseName);

// Subscribes for its own lifetime when it starts, as the game's behaviours do.
class HitCounter : public Behaviour {
public:
    // Both pointers must be set before the first frame, because Start uses the bus and the
    // callback increments through hits without a check.
    SignalBus* bus = nullptr;
    int* hits = nullptr;
    SignalBus::Subscription subscription;

    // The first argument is the owner the subscription is tied to. The callback takes no parameter
    // although the signal carries an int.
    void Start() override { subscription = bus->Subscribe<int>(*this, [this] { ++*hits; }); }
};

class SignalOwnerDestroyedTest : public ::testing::TestWithParam<DestroyCase> {
protected:
    SignalOwnerDestroyedTest()
    {
        bus.DeclareSignal<int>();
        // One hit is expected after the first Step, so Start must have subscribed before this
        // entry fires in that same frame.
        engine.Stages().Add(FrameStage::Update, 0, [this] { bus.Fire(++frame); });
    }

    Engine engine;
    SignalBus bus;
    int frame = 0;
    int hits = 0;
};

TEST_P(SignalOwnerDestroyedTest, ASubscriberDestroyedBeforeTheSignalFiresIsNeverCalled)
{
    auto* counter = SceneObject::Create("counter")->AddComponent<HitCounter>();
    counter->bus = &bus;
    counter->hits = &hits;
    engine.Step();
    EXPECT_EQ(hits, 1);

    // Copied out first, because the counter that holds the original is gone after the destroy.
    const SignalBus::Subscription subscription = counter->subscription;
    GetParam().destroy(counter->GetSceneObject());
    engine.Step();
    engine.Step();
    EXPECT_EQ(hits, 1);
    // The game's own unsubscribe after the owner went is harmless.
    EXPECT_FALSE(bus.TryUnsubscribe(subscription));
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, SignalOwnerDestroyedTest, destroyCases, destroyCaseName);

TEST_F(ConnectionTest, ATiedSignalSubscriptionStillEndsOnAnExplicitUnsubscribe)
{
    SignalBus bus;
    // This signal is declared under a name as well as a type, and the subscribe and fire calls
    // below use the same name.
    bus.DeclareSignal<int>("hit");
    auto* owner = SceneObject::Create("owner")->AddComponent<Listener>();
    const SignalBus::Subscription subscription = bus.Subscribe<int>(*owner, "hit", [this](int value) { calls.push_back(value); });
    bus.Fire("hit", 1);
    // The owner is still alive here, so it is the explicit call that ends the subscription; the
    // value 2 fired next must not arrive.
    EXPECT_TRUE(bus.Unsubscribe(subscription));
    bus.Fire("hit", 2);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(ConnectionTest, ReleasingAfterTheSourceIsGoneOrTwiceIsHarmless)
{
    Connection connection = Listen();
    Connection moved = Listen();
    Connection kept = std::move(moved);
    engine.Step();
    // Three Connection objects outlive the source: one plain, one moved into and one moved from.
    // All of them are released below.
    source.reset();
    engine.Step();

    EXPECT_FALSE(connection.IsConnected());
    connection.Release();
    connection.Release();
    kept.Release();
    moved.Release();
    // Both listeners heard frame 1; in the second frame there was no source to raise.
    EXPECT_THAT(calls, ElementsAre(1, 1));
}

TEST_F(ConnectionTest, ACallbackReleasingItsOwnConnectionRunsToTheEndAndNotAgain)
{
    // Optional, so the lambda can name a connection that is assigned only after Connect returns.
    std::optional<Connection> self;
    self = source->Connect([&](int value) {
        self->Release();
        calls.push_back(value); // still safe: the callback is not destroyed while it runs
    });
    Connection after = Listen();
    engine.Step();
    engine.Step();
    // Frame 1 gives 1 from the self-releasing callback and 1 from the listener behind it; frame 2
    // gives 2 from the listener alone.
    EXPECT_THAT(calls, ElementsAre(1, 1, 2));
}

TEST_F(ConnectionTest, ASubscriptionMadeInsideAFireWaitsForTheNextFire)
{
    std::vector<Connection> added;
    Connection adder = source->Connect([&](int value) {
        // Connects during the raise of 1. The new callback must miss that value and first hear 2;
        // the check keeps it to one added listener.
        if (value == 1) added.push_back(Listen());
    });
    engine.Step();
    EXPECT_TRUE(calls.empty());
    engine.Step();
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(ConnectionTest, AConnectionHandedToAnotherSourceIsRefusedWithAnErrorAndKeepsRunning)
{
    LogCapture log;
    Event<int> other;
    Connection connection = Listen();
    // A refused removal must leave the connection working with its real source, which the next
    // checks confirm.
    EXPECT_FALSE(other.Remove(connection));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "belongs to another source"));
    EXPECT_TRUE(connection.IsConnected());

    EXPECT_TRUE(source->Remove(connection));
    EXPECT_FALSE(source->Remove(connection)); // the second release is harmless and silent
    // Still one error in total, from the wrong source; neither removal through the right one
    // logged this message.
    EXPECT_EQ(log.Count(Log::Level::Error, "another source"), 1);
    engine.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ConnectionTest, IdsOfOneSourceDoNotRemoveCallbacksOfAnother)
{
    Event<int> other;
    // Both ids are the first their source hands out. Were they bare per-source counters they could
    // be equal, and removing one here would drop the callback of the other source.
    const Event<int>::Id otherId = other.Add([](int) {});
    const Event<int>::Id id = source->Add([this](int value) { calls.push_back(value); });
    source->Remove(otherId);
    engine.Step();
    other.Remove(id);
    engine.Step();
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_FALSE(other.Empty());
}

TEST(FrameStagesConnection, AStageEntryTiedToABehaviourStopsWithIt)
{
    Engine engine;
    auto* owner = SceneObject::Create("owner")->AddComponent<Listener>();
    int runs = 0;
    // The returned connection is not kept, so the tie to the owner is what ends the entry.
    engine.Stages().Connect(FrameStage::LateUpdate, 0, [&runs] { ++runs; }).TieTo(*owner);
    engine.Step();
    // Destroys the component, not its object, and only queues it; even so the entry must be
    // skipped in the LateUpdate of that very frame, leaving one run.
    engine::Destroy(owner);
    engine.Step();
    engine.Step();
    EXPECT_EQ(runs, 1);
}

TEST(SignalBusConnection, ASubscriptionOfAnotherBusIsRefusedEvenWhenTriedSilently)
{
    LogCapture log;
    SignalBus bus;
    SignalBus other;
    bus.DeclareSignal<int>();
    other.DeclareSignal<int>();
    int calls = 0;
    const SignalBus::Subscription subscription = bus.Subscribe<int>([&calls] { ++calls; });

    EXPECT_FALSE(other.Unsubscribe(subscription));
    EXPECT_FALSE(other.TryUnsubscribe(subscription));
    // Two errors from two calls: the Try form reports a subscription of a foreign bus as well.
    EXPECT_EQ(log.Count(Log::Level::Error, "belongs to another signal bus"), 2);
    bus.Fire(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(bus.Unsubscribe(subscription));
    bus.Fire(2);
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveConnection, DisposingASubscriptionAfterItsSubjectIsGoneIsHarmless)
{
    // Declared outside the inner scope so that it outlives the subject it came from.
    Subscription subscription;
    {
        Subject<int> subject;
        subscription = subject.Subscribe([](int) {});
    }
    subscription->Dispose();
    subscription->Dispose();
}

} // namespace
