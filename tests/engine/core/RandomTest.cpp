/*
 * Checks the random generator's contract: a saved state replays the same values, integer ranges
 * leave out their upper end, float ranges stay within both ends, and an all-zero state is not
 * kept.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(RandomTest, RestoredStateReplaysTheSameSequence)
{
    Random random(42);
    // Moves past the seeded state, so that the save is taken in mid-sequence.
    random.NextUInt();
    const Random::State saved = random.GetState();
    const int first = random.Range(0, 1000);
    const float second = random.Range(-1.0f, 1.0f);

    Random replay;
    // The draws must repeat in the same order and with the same ranges.
    replay.SetState(saved);
    EXPECT_EQ(replay.Range(0, 1000), first);
    EXPECT_EQ(replay.Range(-1.0f, 1.0f), second);

    Random reseeded(42);
    Random other(43);
    EXPECT_NE(reseeded.NextUInt(), other.NextUInt());
}

TEST(RandomTest, IntRangeExcludesItsMaximum)
{
    Random random(7);
    std::set<int> seen;
    // A thousand draws over three values make a missing one very unlikely, and the fixed seed
    // keeps the outcome repeatable.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(3, 6));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The width of this range, 2^32 - 1, does not fit in an int.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds)
{
    Random random(9);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(2.0f, 3.0f);
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 3.0f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, AllZeroStateIsReplaced)
{
    Random random;
    random.SetState({0, 0, 0, 0});
    EXPECT_NE(random.GetState(), (Random::State{0, 0, 0, 0}));
}
