/*
 * Checks array shuffling and slicing, and the scope that borrows the engine's random sequence.
 * Seeded results are compared by repeating the same call rather than against fixed numbers, so the
 * tests pin repeatability and not a particular generator.
 */
#include "framework/helpers/ArrayExt.h"
#include "framework/helpers/PredictableRandom.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvex::Core::Utils;

namespace {

TEST(RandomHelpersTest, SeededShuffleRepeatsAndLeavesTheInputAlone)
{
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> first = ArrayExt::Shuffle(numbers, 42);
    EXPECT_EQ(ArrayExt::Shuffle(numbers, 42), first);
    EXPECT_NE(first, numbers);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), numbers.begin()));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Without a seed the order cannot be foretold, so only the contents are compared.
    engine::Engine engine;
    const std::vector<int> clocked = ArrayExt::Shuffle(numbers);
    EXPECT_TRUE(std::is_permutation(clocked.begin(), clocked.end(), numbers.begin()));
}

TEST(RandomHelpersTest, SubArrayCopiesARangeAndRefusesOneOutside)
{
    engine::LogCapture log;
    const std::vector<int> data{1, 2, 3, 4, 5};
    EXPECT_EQ(ArrayExt::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
    // Start 5 with length 0 ends exactly at the array's end and is valid. The next two calls are
    // refused, since 3 + 3 = 6 passes the five elements and -1 lies before them, which gives the
    // two errors counted below.
    EXPECT_EQ(ArrayExt::SubArray(data, 5, 0), std::vector<int>{});
    EXPECT_EQ(ArrayExt::SubArray(data, 3, 3), std::vector<int>{});
    EXPECT_EQ(ArrayExt::SubArray(data, -1, 2), std::vector<int>{});
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "ArrayExt: SubArray()"), 2);
}

TEST(RandomHelpersTest, PredictableScopeRepeatsItsDrawsAndRestoresTheGameSequence)
{
    engine::Engine engine;
    engine::Random& random = engine.Random();
    random.InitState(7);
    const std::uint32_t firstOutside = random.NextUInt();
    const std::uint32_t secondOutside = random.NextUInt();

    // Rewinding to seed 7 makes the next two draws known, so a scope opened between them must hand
    // back the sequence exactly where it stood.
    random.InitState(7);
    EXPECT_EQ(random.NextUInt(), firstOutside);
    std::uint32_t inside = 0;
    {
        PredictableRandom scope(3);
        inside = random.NextUInt();
        scope.Dispose();
        EXPECT_EQ(random.NextUInt(), secondOutside);
        scope.Dispose(); // a second dispose changes nothing
    }
    PredictableRandom again(3);
    EXPECT_EQ(random.NextUInt(), inside);
}

} // namespace
