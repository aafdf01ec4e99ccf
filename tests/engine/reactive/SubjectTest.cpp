/*
 * Checks a stream that passes each value to its observers in the order they subscribed and keeps
 * none for later ones. Observers write what they receive into a shared journal, whose order is
 * then compared. The harder cases change the list of observers, or send again, while a value is
 * being delivered. The rest cover completion, which is final, and handles that outlast the
 * subject.
 */
#include "engine/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Subject;
using engine::Subscription;
using testing::ElementsAre;

namespace {

// Records who was told what, in order.
struct Journal {
    std::vector<std::string> lines;

    // The returned function holds the journal's address and its own copy of who, so the journal
    // must stay in place for as long as it may be called.
    auto Next(std::string who)
    {
        return [this, who](int value) { lines.push_back(who + std::to_string(value)); };
    }
    auto Completed(std::string who)
    {
        return [this, who] { lines.push_back(who + " done"); };
    }
};

} // namespace

TEST(SubjectTest, DeliversInSubscriptionOrder)
{
    Subject<int> hits;
    Journal journal;
    hits.Subscribe(journal.Next("a"));
    hits.Subscribe(journal.Next("b"));
    hits.Subscribe(journal.Next("c"));
    hits.OnNext(1);
    hits.OnNext(2);
    EXPECT_THAT(journal.lines, ElementsAre("a1", "b1", "c1", "a2", "b2", "c2"));
}

TEST(SubjectTest, AnObserverAddedDuringDeliveryWaitsForTheNextValue)
{
    Subject<int> hits;
    Journal journal;
    hits.Subscribe([&](int value) {
        journal.lines.push_back("a" + std::to_string(value));
        // Joins in the middle of delivering 1. It must not receive that value, so its first entry
        // is for 2.
        if (value == 1) hits.Subscribe(journal.Next("late"));
    });
    hits.OnNext(1);
    hits.OnNext(2);
    EXPECT_THAT(journal.lines, ElementsAre("a1", "a2", "late2"));
}

TEST(SubjectTest, AnObserverDisposedDuringDeliveryIsNotCalledAfter)
{
    Subject<int> hits;
    Journal journal;
    Subscription second;
    // Captures second by reference because it is assigned only below, before any value is sent.
    const Subscription first = hits.Subscribe([&](int value) {
        journal.lines.push_back("a" + std::to_string(value));
        second->Dispose();
    });
    second = hits.Subscribe(journal.Next("b"));
    hits.Subscribe([&](int value) {
        journal.lines.push_back("c" + std::to_string(value));
        first->Dispose(); // disposing oneself mid-call is safe too
    });
    hits.OnNext(1);
    hits.OnNext(2);
    // On 1, a disposes b before its turn, so b never appears; then c disposes a, which has already
    // run. That leaves c alone for 2.
    EXPECT_THAT(journal.lines, ElementsAre("a1", "c1", "c2"));
}

TEST(SubjectTest, ReentrantOnNextIsDeliveredInPlace)
{
    Subject<int> hits;
    Journal journal;
    hits.Subscribe([&](int value) {
        journal.lines.push_back("a" + std::to_string(value));
        if (value == 1) {
            hits.Subscribe(journal.Next("late"));
            // This runs a complete delivery of 2 before the delivery of 1 goes on, so b sees 2
            // before 1. The late observer is already subscribed for the inner round but is not
            // part of the outer one, so it gets 2 and not 1.
            hits.OnNext(2);
        }
    });
    hits.Subscribe(journal.Next("b"));
    hits.OnNext(1);
    EXPECT_THAT(journal.lines, ElementsAre("a1", "a2", "b2", "late2", "b1"));
}

TEST(SubjectTest, CompletionEndsEveryObserverAndLaterOnes)
{
    Subject<int> hits;
    Journal journal;
    const Subscription first = hits.Subscribe(journal.Next("a"), journal.Completed("a"));
    hits.Subscribe(journal.Next("b"), journal.Completed("b"));
    hits.OnNext(1);
    hits.OnCompleted();
    // Completion is final: this value and the second OnCompleted are dropped.
    hits.OnNext(2);
    hits.OnCompleted();
    // Subscribing to a completed subject calls the completion handler at once and sends no value.
    hits.Subscribe(journal.Next("late"), journal.Completed("late"));
    first->Dispose();
    EXPECT_THAT(journal.lines, ElementsAre("a1", "b1", "a done", "b done", "late done"));
}

TEST(SubjectTest, DisposeAfterTheSubjectIsGoneIsSafe)
{
    auto hits = std::make_unique<Subject<int>>();
    Journal journal;
    const Subscription subscription = hits->Subscribe(journal.Next("a"), journal.Completed("a"));
    // Destroying the subject is not a completion, so the journal stays empty.
    hits.reset();
    subscription->Dispose();
    EXPECT_TRUE(journal.lines.empty());
}
