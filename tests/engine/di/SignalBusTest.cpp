/*
 * Exercises the signal bus through what callers can observe: the order in which handlers append to
 * a shared list, the booleans returned and the error text logged. A signal is keyed either by its
 * payload type alone or by a string id with a declared payload, and it has to be declared before a
 * subscribe or fire succeeds. The handlers run inside the Fire call, so the list compared at the
 * end of a test is a trace of its fires. Failures are read through a LogCapture created before the
 * calls it has to record.
 */
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogCapture;
using engine::SignalBus;
using engine::Log::Level;
using testing::ElementsAre;

namespace {

struct Hit {
    int damage = 0;
};

struct PushArgs {
    float force = 0.0f;
};

struct Person {
    std::string name;
};

class SignalBusTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so subscriptions never carry over from one
    // test to the next.
    void SetUp() override { bus.DeclareSignal<Hit>(); }

    SignalBus bus;
    std::vector<std::string> calls;
};

TEST_F(SignalBusTest, DeliversInSubscriptionOrder)
{
    // Handlers may take the payload by const reference, take nothing, or take it by value; all
    // three share one subscription order.
    bus.Subscribe<Hit>([this](const Hit& hit) { calls.push_back(fmt::format("a{}", hit.damage)); });
    bus.Subscribe<Hit>([this] { calls.push_back("b"); });
    bus.Subscribe<Hit>([this](Hit hit) { calls.push_back(fmt::format("c{}", hit.damage)); });

    EXPECT_TRUE(bus.Fire(Hit{3}));
    // A braced list has no type to deduce, so the signal has to be named explicitly here.
    EXPECT_TRUE(bus.Fire<Hit>({4}));
    EXPECT_THAT(calls, ElementsAre("a3", "b", "c3", "a4", "b", "c4"));
}

TEST_F(SignalBusTest, HandlerUnsubscribedDuringAFireIsNotCalledAfterwards)
{
    SignalBus::Subscription self;
    SignalBus::Subscription later;
    // Captured by reference because both subscriptions are assigned only after this handler is
    // created; they hold real values by the time of the first fire.
    self = bus.Subscribe<Hit>([&] {
        calls.push_back("self");
        bus.Unsubscribe(self);
        bus.Unsubscribe(later);
    });
    bus.Subscribe<Hit>([this] { calls.push_back("middle"); });
    later = bus.Subscribe<Hit>([this] { calls.push_back("later"); });

    // The first fire logs "self", which removes itself and "later", then "middle". The second
    // finds only "middle".
    bus.Fire(Hit{});
    bus.Fire(Hit{});
    EXPECT_THAT(calls, ElementsAre("self", "middle", "middle"));
}

TEST_F(SignalBusTest, HandlerSubscribedDuringAFireWaitsForTheNextFire)
{
    bus.Subscribe<Hit>([this] {
        calls.push_back("outer");
        // The size is 1 only in the very first call, so one handler is added; in the second fire
        // the size is already 2.
        if (calls.size() == 1) bus.Subscribe<Hit>([this] { calls.push_back("added"); });
    });

    bus.Fire(Hit{});
    EXPECT_THAT(calls, ElementsAre("outer"));
    bus.Fire(Hit{});
    EXPECT_THAT(calls, ElementsAre("outer", "outer", "added"));
}

TEST_F(SignalBusTest, ReentrantFiresKeepEachFireConsistent)
{
    bus.DeclareSignal("Echo");
    SignalBus::Subscription second;
    bus.Subscribe<Hit>([&](const Hit& hit) {
        calls.push_back(fmt::format("first{}", hit.damage));
        if (hit.damage == 0) {
            bus.Fire(Hit{1});
            bus.Fire("Echo");
        } else if (hit.damage == 1) {
            // Removed inside the nested fire: the outer fire must skip it too.
            bus.Unsubscribe(second);
        }
    });
    second = bus.Subscribe<Hit>([&](const Hit& hit) { calls.push_back(fmt::format("second{}", hit.damage)); });
    bus.Subscribe("Echo", [&] { calls.push_back("echo"); });
    bus.Subscribe<Hit>([&](const Hit& hit) { calls.push_back(fmt::format("third{}", hit.damage)); });

    // Hit{0} logs "first0", whose nested Hit{1} logs "first1", removes the second handler and goes
    // on to "third1". "echo" follows, then the outer fire resumes at "third0".
    bus.Fire(Hit{0});
    EXPECT_THAT(calls, ElementsAre("first0", "first1", "third1", "echo", "third0"));

    // The removal made in the nested fire also holds for later fires.
    calls.clear();
    bus.Fire(Hit{5});
    EXPECT_THAT(calls, ElementsAre("first5", "third5"));
}

TEST_F(SignalBusTest, IdSignalsCarryTheirDeclaredPayload)
{
    // Two ids share one payload type, so the id and not the type has to select the handlers.
    bus.DeclareSignal<PushArgs>("OnPush");
    bus.DeclareSignal<PushArgs>("OnPull");
    bus.DeclareSignal<Person*>("PersonKilled");
    bus.DeclareSignal("RoundStarted");

    float pushed = 0.0f;
    const Person* killed = nullptr;
    int rounds = 0;
    bus.Subscribe<PushArgs>("OnPush", [&](const PushArgs& args) { pushed += args.force; });
    bus.Subscribe<Person*>("PersonKilled", [&](Person* person) { killed = person; });
    bus.Subscribe("RoundStarted", [&] { ++rounds; });

    Person victim{"guard"};
    EXPECT_TRUE(bus.Fire("OnPush", PushArgs{2.5f}));
    // No handler listens here, yet the fire succeeds; pushed staying at 2.5 shows that OnPush did
    // not receive the 9.
    EXPECT_TRUE(bus.Fire("OnPull", PushArgs{9.0f}));
    EXPECT_TRUE(bus.Fire("PersonKilled", &victim));
    EXPECT_TRUE(bus.Fire("RoundStarted"));
    EXPECT_FLOAT_EQ(pushed, 2.5f);
    EXPECT_EQ(killed, &victim);
    EXPECT_EQ(rounds, 1);

    LogCapture log;
    EXPECT_FALSE(bus.Fire("OnPush", 3));
    // A wrong payload is logged even by the Try form, which is quiet only about undeclared
    // signals. Firing without a payload counts as 'void'.
    EXPECT_FALSE(bus.TryFire("OnPush"));
    EXPECT_FALSE(bus.Subscribe<Hit>("PersonKilled", [] {}));
    EXPECT_FALSE(bus.DeclareSignal<int>("OnPush"));
    EXPECT_THAT(log.Messages(Level::Error),
        ElementsAre("Signal 'OnPush' carries 'PushArgs', not 'int'", "Signal 'OnPush' carries 'PushArgs', not 'void'",
            "Signal 'PersonKilled' carries 'Person*', not 'Hit'", "Signal 'OnPush' is already declared with 'PushArgs', not 'int'"));
    // A rejected fire reaches no handler: converting the 3 would have given 5.5.
    EXPECT_FLOAT_EQ(pushed, 2.5f);
}

TEST_F(SignalBusTest, UndeclaredSignalsAndStaleSubscriptionsAreErrors)
{
    LogCapture log;
    EXPECT_FALSE(bus.Fire(PushArgs{}));
    EXPECT_FALSE(bus.Fire("Missing"));
    EXPECT_FALSE(bus.Subscribe<PushArgs>([] {}));
    EXPECT_THAT(log.Messages(Level::Error),
        ElementsAre("Signal 'PushArgs' is not declared", "Signal 'Missing' is not declared", "Signal 'PushArgs' is not declared"));

    log.Clear();
    EXPECT_FALSE(bus.TryFire(PushArgs{}));
    EXPECT_FALSE(bus.TryFire("Missing", 1));
    EXPECT_TRUE(bus.TryFire(Hit{}));
    const auto subscription = bus.Subscribe<Hit>([] {});
    EXPECT_TRUE(bus.TryUnsubscribe(subscription));
    EXPECT_FALSE(bus.TryUnsubscribe(subscription));
    EXPECT_TRUE(log.Entries().empty());

    // The used subscription can still name its signal in the error, while a default one has none
    // to name.
    EXPECT_FALSE(bus.Unsubscribe(subscription));
    EXPECT_FALSE(bus.Unsubscribe(SignalBus::Subscription{}));
    EXPECT_THAT(log.Messages(Level::Error),
        ElementsAre("Unable to unsubscribe from signal 'Hit': not subscribed", "Unable to unsubscribe: the subscription is empty"));
}

} // namespace
