/*
 * Checks a value that can be watched: a subscriber gets the current value at once and later
 * changes as they are set. Much of it concerns lifetime and identity. Subscriptions live on
 * without their handle, and handles and observables may outlast the property. Copying takes the
 * value alone, move construction takes the observers along, and assignment keeps the target's own
 * observers and tells them of a changed value.
 */
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::ReactiveProperty;
using engine::ReadOnlyReactiveProperty;
using engine::Subscription;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tests at compile time whether SetValue can be called, so the read-only view can be shown to lack
// it.
template <class Property>
concept Settable = requires(Property& property) { property.SetValue(1); };

class Wallet {
public:
    // Returning the read-only base lets callers watch the coins while changes still go through
    // Earn.
    const ReadOnlyReactiveProperty<int>& Coins() const { return m_coins; }
    void Earn(int coins) { m_coins.SetValue(m_coins.Value() + coins); }

private:
    ReactiveProperty<int> m_coins{10};
};

// Has no assignment operators of its own, so assigning a record assigns its properties one by one.
struct Record {
    ReactiveProperty<int> level;
    ReactiveProperty<std::string> name;
};

} // namespace

TEST(ReactivePropertyTest, SubscribeSendsTheCurrentValueThenEveryChange)
{
    ReactiveProperty<int> coins(3);
    std::vector<int> seen;
    coins.Subscribe([&seen](int value) { seen.push_back(value); });
    EXPECT_THAT(seen, ElementsAre(3));

    // An equal value is not announced, so seen gains nothing here. The forced notification below
    // does repeat the 5.
    coins.SetValue(3);
    coins.SetValue(5);
    coins.SetValueAndForceNotify(5);
    EXPECT_THAT(seen, ElementsAre(3, 5, 5));
    EXPECT_EQ(coins.Value(), 5);
}

TEST(ReactivePropertyTest, DisposeStopsDeliveryAndCanBeRepeated)
{
    ReactiveProperty<int> level;
    std::vector<int> seen;
    const Subscription subscription = level.Subscribe([&seen](int value) { seen.push_back(value); });
    level.SetValue(1);
    subscription->Dispose();
    subscription->Dispose();
    level.SetValue(2);
    EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST(ReactivePropertyTest, DroppingTheHandleKeepsTheSubscription)
{
    ReactiveProperty<int> level;
    int calls = 0;
    // Resetting the handle only lets go of it; ending delivery takes a Dispose. The two calls are
    // the initial 0 and the 1 set below.
    level.Subscribe([&calls](int) { ++calls; }).reset();
    level.SetValue(1);
    EXPECT_EQ(calls, 2);
}

TEST(ReactivePropertyTest, DisposeAfterThePropertyIsDestroyedIsSafe)
{
    auto level = std::make_unique<ReactiveProperty<int>>(1);
    const Subscription subscription = level->Subscribe([](int) {});
    // Taken while the property lives and used after its end. Subscribing then sends no value but
    // still returns a handle that can be disposed.
    const auto observable = level->AsObservable();
    level.reset();
    subscription->Dispose();
    subscription->Dispose();

    int calls = 0;
    observable.Subscribe([&calls](int) { ++calls; })->Dispose();
    EXPECT_EQ(calls, 0);
}

TEST(ReactivePropertyTest, DestroyingThePropertyDuringDeliveryStopsIt)
{
    auto level = std::make_unique<ReactiveProperty<int>>(0);
    std::vector<int> later;
    level->Subscribe([&level](int value) {
        // Destroys the property from inside its own delivery. The delivery must notice and stop,
        // so the second observer keeps only the 0 it got on subscribing.
        if (value == 1) level.reset();
    });
    level->Subscribe([&later](int value) { later.push_back(value); });
    level->SetValue(1);
    EXPECT_EQ(level, nullptr);
    EXPECT_THAT(later, ElementsAre(0));
}

TEST(ReactivePropertyTest, AValueSetByAHandlerIsTheLastOneEveryoneSees)
{
    ReactiveProperty<int> level;
    // Setting 2 starts a second delivery inside the first. If the outer one then went on with its
    // old value, the other observer would end on 1 while the property holds 2.
    level.Subscribe([&level](int value) {
        if (value == 1) level.SetValue(2);
    });
    std::vector<int> seen;
    level.Subscribe([&seen](int value) { seen.push_back(value); });
    level.SetValue(1);
    EXPECT_EQ(level.Value(), 2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 2);
}

TEST(ReactivePropertyTest, ACopyTakesTheValueButNotTheObservers)
{
    ReactiveProperty<int> original(4);
    std::vector<int> seen;
    original.Subscribe([&seen](int value) { seen.push_back(value); });

    ReactiveProperty<int> copy(original);
    EXPECT_EQ(copy.Value(), 4);
    copy.SetValue(9);
    EXPECT_EQ(original.Value(), 4);
    EXPECT_THAT(seen, ElementsAre(4));
}

TEST(ReactivePropertyTest, AssigningARecordSetsValuesAndTellsItsOwnObservers)
{
    Record current;
    std::vector<int> levels;
    std::vector<std::string> names;
    current.level.Subscribe([&levels](int value) { levels.push_back(value); });
    current.name.Subscribe([&names](const std::string& value) { names.push_back(value); });

    Record loaded;
    loaded.level.SetValue(7);
    // The level goes from 0 to 7 and is announced, while the name is empty on both sides and stays
    // silent. The same rule makes the next assignment report only the level's return to 0.
    current = loaded;
    EXPECT_EQ(loaded.level.Value(), 7);
    current = Record{};
    Record reloaded;
    reloaded.name.SetValue("Ria");
    // Move assignment also leaves the observers of current in place. Only the name differs this
    // time, so levels gets no fourth entry.
    current = std::move(reloaded);

    EXPECT_THAT(levels, ElementsAre(0, 7, 0));
    EXPECT_THAT(names, ElementsAre("", "Ria"));
    EXPECT_EQ(current.name.Value(), "Ria");
}

TEST(ReactivePropertyTest, MovingTakesTheObserversAlong)
{
    std::vector<ReactiveProperty<int>> levels;
    levels.emplace_back(1);
    std::vector<int> seen;
    levels[0].Subscribe([&seen](int value) { seen.push_back(value); });
    // Taken before the vector moves the property, so it must follow the property's shared state
    // and not its address. The late subscriber then receives the 2 set after the move.
    const auto observable = levels[0].AsObservable();
    for (int i = 0; i < 16; ++i) levels.emplace_back(0); // reallocates, moving the first property

    levels[0].SetValue(2);
    std::vector<int> late;
    observable.Subscribe([&late](int value) { late.push_back(value); });
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_THAT(late, ElementsAre(2));
}

TEST(ReactivePropertyTest, AReadOnlyViewCanBeWatchedButNotSet)
{
    static_assert(Settable<ReactiveProperty<int>>);
    static_assert(!Settable<const ReadOnlyReactiveProperty<int>>);
    // Checked without const as well, so the refusal comes from the type and not from constness.
    static_assert(!Settable<ReadOnlyReactiveProperty<int>>);

    Wallet wallet;
    std::vector<int> seen;
    wallet.Coins().Subscribe([&seen](int coins) { seen.push_back(coins); });
    wallet.Earn(5);
    EXPECT_EQ(wallet.Coins().Value(), 15);
    EXPECT_THAT(seen, ElementsAre(10, 15));
}

TEST(ReactivePropertyTest, AsObservableSendsTheCurrentValueToEachSubscription)
{
    ReactiveProperty<int> level(3);
    // Skip(1) drops the current value that each subscription starts with, leaving only the changes
    // made after subscribing.
    const auto changes = level.AsObservable().Skip(1);
    std::vector<int> seen;
    changes.Subscribe([&seen](int value) { seen.push_back(value); });
    EXPECT_THAT(seen, IsEmpty());
    level.SetValue(4);
    EXPECT_THAT(seen, ElementsAre(4));
}
