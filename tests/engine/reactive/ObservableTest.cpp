/*
 * Checks the operators that sit between a source and its handlers: filtering, mapping, skipping
 * and taking. A table of cases runs each operator chain over the same five values, then ends the
 * source to see that completion arrives exactly once. The single tests cover what the table can't
 * show: a source that sends during Subscribe, handlers that send or dispose in mid-delivery, state
 * kept per subscription, and who keeps a chain alive.
 */
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::Observable;
using engine::Subject;
using engine::Subscription;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

struct OperatorCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> expected;
    // True where the operator itself ends the stream, as Take does on reaching its count.
    // Otherwise completion comes only when the source completes.
    bool completesBeforeTheSource;

    // GoogleTest finds this by argument lookup and prints the name in failure messages; without it
    // the case would show as raw bytes.
    friend void PrintTo(const OperatorCase& operatorCase, std::ostream* out) { *out << operatorCase.name; }
};

// The expected lists assume a source that sends 1 to 5. In WhereThenFirst the filter v > 3 drops
// 1, 2 and 3, so First takes 4 and completes. TakeMoreThanSent never reaches its 9, so it waits
// for the source to complete.
const OperatorCase OperatorCases[] = {
    {"Where", [](const Observable<int>& source) { return source.Where([](int v) { return v % 2 == 0; }); }, {2, 4}, false},
    {"Select", [](const Observable<int>& source) { return source.Select([](int v) { return v * 10; }); }, {10, 20, 30, 40, 50}, false},
    {"Skip", [](const Observable<int>& source) { return source.Skip(3); }, {4, 5}, false},
    {"SkipAll", [](const Observable<int>& source) { return source.Skip(9); }, {}, false},
    {"Take", [](const Observable<int>& source) { return source.Take(2); }, {1, 2}, true},
    {"TakeNone", [](const Observable<int>& source) { return source.Take(0); }, {}, true},
    {"First", [](const Observable<int>& source) { return source.First(); }, {1}, true},
    {"SkipThenTake", [](const Observable<int>& source) { return source.Skip(1).Take(2); }, {2, 3}, true},
    {"WhereThenFirst", [](const Observable<int>& source) { return source.Where([](int v) { return v > 3; }).First(); }, {4}, true},
    {"TakeOfTake", [](const Observable<int>& source) { return source.Take(4).Take(2); }, {1, 2}, true},
    {"TakeMoreThanSent", [](const Observable<int>& source) { return source.Take(9); }, {1, 2, 3, 4, 5}, false},
};

class OperatorTest : public testing::TestWithParam<OperatorCase> {};

} // namespace

TEST_P(OperatorTest, TransformsASubjectsValues)
{
    const OperatorCase& operatorCase = GetParam();
    Subject<int> source;
    std::vector<int> seen;
    int completions = 0;
    operatorCase.apply(source.AsObservable())
        .Subscribe([&seen](int value) { seen.push_back(value); }, [&completions] { ++completions; });
    for (int value = 1; value <= 5; ++value) source.OnNext(value);
    EXPECT_THAT(seen, ElementsAreArray(operatorCase.expected));
    EXPECT_EQ(completions, operatorCase.completesBeforeTheSource ? 1 : 0);

    source.OnCompleted();
    // Holds in both kinds of case: a chain that has already completed must not do so a second time
    // when its source ends.
    EXPECT_EQ(completions, 1);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Operators, OperatorTest, testing::ValuesIn(OperatorCases),
    [](const testing::TestParamInfo<OperatorCase>& info) { return std::string(info.param.name); });

TEST(ObservableTest, SelectCanChangeTheType)
{
    Subject<int> coins;
    std::vector<std::string> labels;
    coins.AsObservable()
        .Select([](int value) { return std::to_string(value) + " coins"; })
        .Subscribe([&labels](const std::string& label) { labels.push_back(label); });
    coins.OnNext(3);
    EXPECT_THAT(labels, ElementsAre("3 coins"));
}

TEST(ObservableTest, FirstOfAPropertyTakesItsCurrentValueDuringSubscribe)
{
    engine::ReactiveProperty<int> level(2);
    std::vector<int> seen;
    bool completed = false;
    // The property sends 2 from inside Subscribe, so First takes it and completes before the call
    // returns. The 3 set afterwards finds the chain finished.
    level.AsObservable().First().Subscribe([&seen](int value) { seen.push_back(value); }, [&completed] { completed = true; });
    level.SetValue(3);
    EXPECT_THAT(seen, ElementsAre(2));
    EXPECT_TRUE(completed);
}

TEST(ObservableTest, TakeIgnoresValuesSentBackByItsOwnHandler)
{
    Subject<int> source;
    std::vector<int> seen;
    source.AsObservable().Take(1).Subscribe([&](int value) {
        seen.push_back(value);
        // This sends 2 while the 1 is still being handled. Take has to count a value before
        // passing it on; counting afterwards would let the 2 through, and then 3, without end.
        source.OnNext(value + 1);
    });
    source.OnNext(1);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(ObservableTest, DisposingATakeFromItsLastValueSkipsCompletion)
{
    Subject<int> source;
    Subscription subscription;
    int values = 0;
    bool completed = false;
    // The handler reaches its own handle by reference. That works because a Subject sends nothing
    // during Subscribe, so the assignment is done before the first value arrives.
    subscription = source.AsObservable().Take(2).Subscribe(
        [&](int) {
            ++values;
            subscription->Dispose();
        },
        [&completed] { completed = true; });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(values, 1);
    EXPECT_FALSE(completed);
}

TEST(ObservableTest, EachSubscriptionRunsTheOperatorsAnew)
{
    Subject<int> source;
    // The observable only describes the chain; each Subscribe gets a skip count of its own. The
    // second subscriber joins after 1, so its skip uses up 2 and it sees just 3.
    const auto skipped = source.AsObservable().Skip(1);
    std::vector<int> first;
    std::vector<int> second;
    skipped.Subscribe([&first](int value) { first.push_back(value); });
    source.OnNext(1);
    skipped.Subscribe([&second](int value) { second.push_back(value); });
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_THAT(first, ElementsAre(2, 3));
    EXPECT_THAT(second, ElementsAre(3));
}

TEST(ObservableTest, AnUnfinishedChainIsFreedWithItsSource)
{
    auto source = std::make_unique<Subject<int>>();
    std::weak_ptr<int> handlerAlive;
    Subscription subscription;
    {
        // The inner scope drops the local pointer, leaving the copy captured by the handler as the
        // sole owner. The weak pointer therefore tells whether the chain still exists.
        const auto handler = std::make_shared<int>(0);
        handlerAlive = handler;
        subscription = source->AsObservable().Take(5).Where([](int) { return true; }).Take(4).Subscribe([handler](int) {});
    }
    source->OnNext(1);
    EXPECT_FALSE(handlerAlive.expired());
    // The subscription handle is still held here, yet the handler is freed, so the handle must not
    // own the chain. Disposing it afterwards has nothing left to end.
    source.reset();
    EXPECT_TRUE(handlerAlive.expired());
    subscription->Dispose();
}
