/*
 * Tests a container that files subscriptions under keys, either a stage or the address of an
 * owner, and ends them by key or all at once. Subscribing without a key files under the container
 * itself. The tests watch a property whose values land in a list, so a subscription that was freed
 * shows as a value that is missing.
 */
#include "framework/subscriptions/SubscribersContainer.h"

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Core::Utils;
using ::testing::ElementsAre;

namespace {

class SubscribersContainerTest : public ::testing::Test {
protected:
    engine::ReactiveProperty<int> coins{10};
    std::vector<int> seen;
    // Declared after the property and the list, so it is destroyed before the things its
    // subscriptions use.
    SubscribersContainer container;

    // Adds the current value to the list at once, because the property sends it during Subscribe.
    void Watch(SubscriptionKey key)
    {
        container.Subscribe(coins, [this](const int& value) { seen.push_back(value); }, key);
    }
};

TEST_F(SubscribersContainerTest, FreeingAKeyEndsOnlyItsSubscriptions)
{
    // Only the address serves as the key; the value is not used.
    int owner = 0;
    Watch(SubscriptionStage::Show);
    Watch(&owner);
    EXPECT_THAT(seen, ElementsAre(10, 10)) << "a property sends its value during Subscribe";

    container.FreeSubscribers(SubscriptionStage::Show);
    coins.SetValue(11);
    EXPECT_THAT(seen, ElementsAre(10, 10, 11));
    EXPECT_FALSE(container.IsEmpty());

    container.FreeSubscribers(&owner);
    coins.SetValue(12);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(container.IsEmpty()) << "keys that were freed stay, with nothing under them";
}

TEST_F(SubscribersContainerTest, NoKeyAndANullOwnerMeanTheContainerItself)
{
    Watch({});
    Watch(static_cast<const void*>(nullptr));
    // Both subscriptions were filed under the container's own address, so this one call ends them
    // and the 11 reaches neither.
    container.FreeSubscribers(&container);
    coins.SetValue(11);
    EXPECT_THAT(seen, ElementsAre(10, 10));

    container.FreeSubscribers(SubscriptionStage::Inactive); // never used
    EXPECT_TRUE(container.IsEmpty());
}

// A source whose subscriptions say when they end.
struct RecordingSource {
    std::vector<std::string>* disposed;
    std::string name;

    // Ignores the handler, since only the end of the subscription matters here.
    engine::Subscription Subscribe(std::function<void(const int&)>) const
    {
        // Captures copies of the pointer and the name, not this: the tests pass temporary sources
        // that are gone by the time the subscription ends.
        return engine::Disposable::Create([disposed = disposed, name = name] { disposed->push_back(name); });
    }
};

TEST_F(SubscribersContainerTest, FreeAllEndsEveryKeyInFilingOrder)
{
    std::vector<std::string> disposed;
    container.Subscribe(RecordingSource{&disposed, "a"}, [](const int&) {}, SubscriptionStage::Show);
    container.Subscribe(RecordingSource{&disposed, "b"}, [](const int&) {}, SubscriptionStage::Inactive);
    container.Subscribe(RecordingSource{&disposed, "c"}, [](const int&) {}, SubscriptionStage::Show);
    engine::Subject<int> ticks;
    container.Subscribe(ticks, [this](const int& value) { seen.push_back(value); });

    container.FreeAllSubscribers();
    ticks.OnNext(1);
    // Keys are freed in the order they were first used, and subscriptions in the order they were
    // filed under each. Show came first and holds a and c, so b under Inactive ends last although
    // it was subscribed before c.
    EXPECT_THAT(disposed, ElementsAre("a", "c", "b"));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(container.IsEmpty());
}

} // namespace
