/*
 * Checks the two repeat policies that shuffle the repeatable levels and keep their progress in the
 * key-value store. A lookup past the end of the catalogue takes the front of a stored queue of
 * positions, and the store then holds what is left, the position taken and the index it was given
 * for. The tests compare that stored state after lookups, and also start from prepared contents to
 * cover a restart, a shorter catalogue and unreadable text. Positions count within the repeatable
 * levels, not within the catalogue.
 */
#include "CatalogueFixture.h"

#include "game/flow/levels/repeat/RepeatRandomHalfLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomUniqueLevelsConfig.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>

using namespace catalogue_testing;
using engine::Log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Unique = Orvex::GameCore::RepeatRandomUniqueLevelsConfig;
using Half = Orvex::GameCore::RepeatRandomHalfLevelsConfig;

class StoredRepeatPoliciesTest : public CatalogueFixture {
protected:
    // What the store holds after a lookup: "queue|last index|last level".
    std::string UniqueState() const
    {
        // The defaults show up for keys not yet written: 0 for the last position and -1 for the
        // last level index, which no valid lookup can equal.
        return fmt::format("{}|{}|{}", store.GetString(Unique::RemainingLevelIndexesKey), store.GetInt(Unique::RemainingLevelLastIndexKey, 0),
            store.GetInt(Unique::RemainingLevelLastLevelKey, -1));
    }
    // "queue|last index|last level|previous index".
    std::string HalfState() const
    {
        return fmt::format("{}|{}|{}|{}", store.GetString(Half::RemainingLevelIndexesKey), store.GetInt(Half::RemainingLevelLastIndexKey, 0),
            store.GetInt(Half::RemainingLevelLastLevelKey, -1), store.GetInt(Half::RemainingLevelPrevIndexKey, 0));
    }

    // One lookup: the index asked for, the level id expected and the stored state expected
    // afterwards.
    struct Step {
        int index;
        const char* level;
        const char* state;
    };

    // The steps depend on each other, because each lookup starts from the state the one before
    // left in the store.
    void Play(LevelsConfig& catalogue, const std::vector<Step>& steps, const std::function<std::string()>& state)
    {
        for (const Step& step : steps) {
            EXPECT_EQ(IdAt(catalogue, step.index), step.level) << "index " << step.index;
            EXPECT_EQ(state(), step.state) << "after index " << step.index;
        }
    }
};

TEST_F(StoredRepeatPoliciesTest, UniquePolicyPlaysEachRepeatableLevelOncePerShuffle)
{
    // Levels 0, 2 and 4 repeat: positions 0, 1 and 2 stand for L0, L2 and L4.
    auto catalogue = Make(MakeLevels(5, {0, 2, 4}), std::make_shared<Unique>());
    // The first shuffle is 1,2,0. Index 10 takes position 1, which is L2, and leaves "2,0" with
    // last position 1 and last level 10. The queue is empty after index 12, so 13 shuffles again.
    // The exact rows rely on the shuffle coming out the same in every run.
    Play(*catalogue,
        {
            {10, "L2", "2,0|1|10"},
            {11, "L4", "0|2|11"},
            {12, "L0", "|0|12"},
            {12, "L0", "|0|12"}, // the same index again: the same level
            {11, "L4", "|0|12"}, // a replay of an earlier index: remembered, nothing drawn
            {13, "L2", "2,0|1|13"}, // a new shuffle, not starting with the level just played
            {14, "L4", "0|2|14"},
        },
        [this] { return UniqueState(); });
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(StoredRepeatPoliciesTest, HalfPolicyPlaysTheFirstHalfBeforeTheSecond)
{
    auto catalogue = Make(MakeLevels(5, {0, 1, 2, 3, 4}), std::make_shared<Half>());
    // With five levels the first half is positions 0 to 2 and the second is 3 and 4, each shuffled
    // on its own: the first round is 2,1,0 and then 4,3. The last field is the position given
    // before the current one. After index 20 it is 4, which is how a replay of 19 still finds L4
    // without drawing.
    Play(*catalogue,
        {
            {16, "L2", "1,0,4,3|2|16|0"},
            {17, "L1", "0,4,3|1|17|2"},
            {18, "L0", "4,3|0|18|1"},
            {19, "L4", "3|4|19|0"},
            {20, "L3", "|3|20|4"},
            {19, "L4", "|3|20|4"}, // the index before the last: the level it was given
            {21, "L1", "2,0,4,3|1|21|3"},
            {22, "L2", "0,4,3|2|22|1"},
            {23, "L0", "4,3|0|23|2"},
            {24, "L4", "3|4|24|0"},
        },
        [this] { return HalfState(); });
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(StoredRepeatPoliciesTest, ACatalogueOfOneLevelAlwaysPlaysItUnderTheHalfPolicy)
{
    auto half = Make(MakeLevels(1, {}), std::make_shared<Half>());
    // The level is not marked repeatable, yet with a single level this policy has nothing to
    // choose from and gives it for an index past the end, in a peek as well.
    EXPECT_EQ(IdAt(*half, 7), "L0");
    EXPECT_EQ(half->PeekLevelConfig(9)->LevelId, "L0");
    auto unique = Make(MakeLevels(1, {}), std::make_shared<Unique>());
    EXPECT_EQ(IdAt(*unique, 7), "-");
    // The exact match on one error also shows that the lookups under the half policy logged
    // nothing.
    EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr("no repeatable level for levelIndex(7)")));
}

TEST_F(StoredRepeatPoliciesTest, LookupsForShowingNeverDraw)
{
    auto catalogue = Make(MakeLevels(4, {0, 1, 2, 3}), std::make_shared<Half>());
    // Index 9 has not been drawn yet, so a peek has no answer, and it must not write to the store
    // to find one.
    EXPECT_EQ(catalogue->PeekLevelConfig(9), nullptr);
    EXPECT_FALSE(store.HasKey(Half::RemainingLevelLastLevelKey));

    // This lookup does draw. From here on a peek at 9 can repeat the answer, while 10 is still
    // undecided and gives null.
    const std::string played = IdAt(*catalogue, 9);
    const std::string state = HalfState();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(catalogue->PeekLevelConfig(9), nullptr);
        EXPECT_EQ(catalogue->PeekLevelConfig(9)->LevelId, played);
        EXPECT_EQ(catalogue->PeekLevelConfig(10), nullptr);
    }
    EXPECT_EQ(catalogue->PeekLevelConfig(2)->LevelId, "L2") << "inside the list nothing is drawn anyway";
    EXPECT_EQ(HalfState(), state);

    // After a restart only the store remembers: it still answers for the last index.
    auto restarted = Make(MakeLevels(4, {0, 1, 2, 3}), std::make_shared<Half>());
    ASSERT_NE(restarted->PeekLevelConfig(9), nullptr);
    EXPECT_EQ(restarted->PeekLevelConfig(9)->LevelId, played);
    // The stored last level is 9, so a real lookup of the same index is also answered from the
    // store and takes nothing from the queue.
    EXPECT_EQ(IdAt(*restarted, 9), played);
    EXPECT_EQ(HalfState(), state);
}

TEST_F(StoredRepeatPoliciesTest, PositionsPastAShrunkenListAreDropped)
{
    // Stored while the catalogue had ten repeatable levels; now it has three.
    store.SetString(Unique::RemainingLevelIndexesKey, "7,2,9");
    // Position 8 was the answer for index 30 but no longer exists among three levels, so asking
    // for 30 again has to draw.
    store.SetInt(Unique::RemainingLevelLastIndexKey, 8);
    store.SetInt(Unique::RemainingLevelLastLevelKey, 30);
    store.SetString(Half::RemainingLevelIndexesKey, "5,1,6,0");
    store.SetInt(Half::RemainingLevelLastIndexKey, 8);
    store.SetInt(Half::RemainingLevelLastLevelKey, 30);
    store.SetInt(Half::RemainingLevelPrevIndexKey, 6);

    auto unique = Make(MakeLevels(3, {0, 1, 2}), std::make_shared<Unique>());
    // Of the queue 7,2,9 just 2 fits a list of three, which gives L2 and leaves the queue empty.
    EXPECT_EQ(IdAt(*unique, 30), "L2") << "the stale last pick is not used; the queue's fitting position is";
    EXPECT_EQ(UniqueState(), "|2|30");

    auto half = Make(MakeLevels(3, {0, 1, 2}), std::make_shared<Half>());
    // Index 29 comes right before the stored 30, so the previous position 6 would answer it if it
    // still fitted. The queue 5,1,6,0 shrinks to 1,0 instead, which gives L1 now and L0 for index
    // 31.
    EXPECT_EQ(IdAt(*half, 29), "L1") << "the stale previous pick is not used either";
    EXPECT_EQ(IdAt(*half, 31), "L0");
    EXPECT_EQ(HalfState(), "|0|31|1");
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(StoredRepeatPoliciesTest, AQueueThatIsNotIntegersStartsAnew)
{
    // A letter, an empty entry, a trailing comma and a leading space: each makes the whole queue
    // unreadable, even where some entries are numbers.
    for (const char* stored : {"1,x,2", "1,,2", "2,", " 1"}) {
        log.Clear();
        store.SetString(Unique::RemainingLevelIndexesKey, stored);
        // The round before left 40 as the last level, and a lookup of 40 would then be answered
        // without reading the queue.
        store.SetInt(Unique::RemainingLevelLastLevelKey, -1);
        auto catalogue = Make(MakeLevels(3, {0, 1, 2}), std::make_shared<Unique>());
        EXPECT_NE(IdAt(*catalogue, 40), "-") << stored;
        EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr("does not read as integers"))) << stored;
        const std::string state = UniqueState();
        // Three positions with one taken leave two, and two are joined by one comma. The other
        // fields of the state contain none.
        EXPECT_EQ(std::count(state.begin(), state.end(), ','), 1) << "a fresh shuffle of three, one taken: " << stored;
    }
}

} // namespace
