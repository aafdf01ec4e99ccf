/*
 * Checks a container that disposes the items added to it, and the single-action items used to fill
 * it. Dispose closes the container for good, while Clear empties it and leaves it usable. Counters
 * raised by the items' actions show that each runs once.
 */
#include "engine/reactive/CompositeDisposable.h"

#include <gtest/gtest.h>

using engine::CompositeDisposable;
namespace Disposable = engine::Disposable;

TEST(CompositeDisposableTest, DisposeEndsEverythingOnceAndLateItemsAtOnce)
{
    CompositeDisposable composite;
    int disposed = 0;
    composite.Add(Disposable::Create([&disposed] { ++disposed; }));
    composite.Add(Disposable::Create([&disposed] { ++disposed; }));
    composite.Add(nullptr);
    composite.Add(Disposable::Empty());
    // The null item is ignored while the empty disposable counts, so 2 + 1 = 3.
    EXPECT_EQ(composite.Count(), 3u);

    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(disposed, 2);
    EXPECT_TRUE(composite.IsDisposed());

    // After Dispose a new item is disposed on arrival and not stored, hence the count of 0 below.
    composite.Add(Disposable::Create([&disposed] { ++disposed; }));
    EXPECT_EQ(disposed, 3);
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearEndsEverythingAndStaysOpen)
{
    CompositeDisposable composite;
    int disposed = 0;
    // An item that subscribes anew while being disposed, as a restarting screen would.
    composite.Add(Disposable::Create([&] {
        ++disposed;
        composite.Add(Disposable::Create([&disposed] { ++disposed; }));
    }));
    // The item added from within the disposal must survive the clear that caused it. It is the one
    // still counted afterwards, and the Dispose below raises disposed from 1 to 2.
    composite.Clear();
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(composite.IsDisposed());
    EXPECT_EQ(composite.Count(), 1u);

    composite.Dispose();
    EXPECT_EQ(disposed, 2);
}

TEST(CompositeDisposableTest, CreateRunsItsActionOnlyOnce)
{
    int runs = 0;
    const auto subscription = Disposable::Create([&runs] { ++runs; });
    subscription->Dispose();
    subscription->Dispose();
    EXPECT_EQ(runs, 1);
}
