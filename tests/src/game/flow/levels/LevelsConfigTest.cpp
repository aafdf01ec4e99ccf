/*
 * Checks which level the catalogue gives for an index, above all for indexes past its end, where a
 * repeatable level has to be chosen. That choice is tried without a policy, with the queue policy
 * and with the random policy. The other tests replace the list with remote JSON, which must be
 * refused as a whole when unusable, and turn a player's level and sub-level position into a
 * sub-level id. Errors are read from the captured log, so tests that check several cases clear it
 * in between.
 */
#include "CatalogueFixture.h"

#include "GameTypes.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/UserExtension.h"
#include "game/flow/levels/repeat/RepeatQueueLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomLevelsConfig.h"

#include "modules/model/user/User.h"

#include <gmock/gmock.h>

using namespace catalogue_testing;
using engine::Log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class LevelsConfigTest : public CatalogueFixture {};

TEST_F(LevelsConfigTest, WithoutAPolicyTheRepeatableLevelsPlayInCatalogueOrder)
{
    auto catalogue = Make(MakeLevels(5, {2, 4}));
    std::vector<std::string> ids;
    // Indexes 0 to 4 lie inside the list and ignore the repeat flag. From 5 on the two repeatable
    // levels alternate, counted from the end of the list: 5 is offset 0 and gives L2, 6 is offset
    // 1 and gives L4, 7 is offset 2 and wraps to L2.
    for (int index : {0, 4, 5, 6, 7, 8}) ids.push_back(IdAt(*catalogue, index));
    EXPECT_THAT(ids, ElementsAre("L0", "L4", "L2", "L4", "L2", "L4"));
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(LevelsConfigTest, ANegativeIndexOrNothingRepeatableGivesNoneAndSaysSo)
{
    auto catalogue = Make(MakeLevels(3, {}));
    EXPECT_EQ(IdAt(*catalogue, 1), "L1");
    EXPECT_EQ(IdAt(*catalogue, -1), "-");
    EXPECT_EQ(IdAt(*catalogue, 3), "-");
    EXPECT_EQ(catalogue->PeekLevelConfig(3), nullptr);
    // One error each for index -1, index 3 and the peek at 3; the valid lookup of index 1 adds
    // none.
    EXPECT_EQ(log.Messages(Level::Error).size(), 3u);

    // With a policy set, an empty set of repeatable levels ends the same way and adds the fourth
    // error.
    auto queued = Make(MakeLevels(3, {}), std::make_shared<Orvex::GameCore::RepeatQueueLevelsConfig>());
    EXPECT_EQ(IdAt(*queued, 4), "-");
    EXPECT_EQ(log.Messages(Level::Error).size(), 4u);
}

TEST_F(LevelsConfigTest, ARemoteListThatLeavesNothingToPlayIsRefusedAndTheCatalogueStays)
{
    auto catalogue = Make(MakeLevels(2, {1}));
    // One row per reason for refusal. The row about repeatable levels has to write the flag as
    // false, because a level that leaves it out counts as repeatable.
    const struct {
        const char* text;
        const char* reason;
    } refused[] = {
        {"null", "it is null"},
        {"[]", "it lists no level"},
        {R"([{"level_id": "A", "sublevel_ids": ["a"]}, {"level_id": "B"}])", "level 1 ('B') has no sub-level ids"},
        {R"([{"level_id": "A", "repeat_level": false, "sublevel_ids": ["a"]}])", "no level in it is repeatable"},
        {R"({"level_id": "A", "sublevel_ids": ["a"]})", "is not a list of levels"},
        {"[{", "is not a list of levels"},
    };
    for (const auto& c : refused) {
        log.Clear();
        EXPECT_FALSE(catalogue->SetJsonToConfig(LevelsConfig::LevelsRemoteKey, c.text)) << c.text;
        EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr(c.reason))) << c.text;
        ASSERT_EQ(catalogue->Levels.size(), 2u) << c.text;
        // The sub-levels are compared too, so a list that was partly overwritten before the
        // refusal would be noticed.
        EXPECT_EQ(catalogue->Levels[1].SubLevels, (std::vector<std::string>{"L1_a", "L1_b"}));
    }
    // A key the remote does not set comes as no text: nothing to apply, and nothing wrong.
    log.Clear();
    EXPECT_FALSE(catalogue->SetJsonToConfig(LevelsConfig::LevelsRemoteKey, ""));
    EXPECT_TRUE(log.Messages(Level::Error).empty());

    // The accepted list replaces the catalogue rather than adding to it. It omits the repeat flag,
    // so A is repeatable and also answers for index 3 of a one-level list.
    ASSERT_TRUE(catalogue->SetJsonToConfig(LevelsConfig::LevelsRemoteKey, R"([{"level_id": "A", "sublevel_ids": ["a1", "a2"]}])"));
    ASSERT_EQ(catalogue->Levels.size(), 1u);
    EXPECT_TRUE(catalogue->Levels[0].RepeatLevel);
    EXPECT_EQ(IdAt(*catalogue, 3), "A");
}

TEST_F(LevelsConfigTest, QueuePolicyAnswersWithTheFirstLevelOfTheChosenId)
{
    CatalogueLevels levels = MakeLevels(4, {1, 3});
    // Gives the last level the id of level 1, so two repeatable levels share one id.
    levels[3].LevelId = "L1";
    auto catalogue = Make(levels, std::make_shared<Orvex::GameCore::RepeatQueueLevelsConfig>());
    // Compared by address, as the ids could not tell the two levels apart. Index 4 picks the first
    // repeatable level and 5 the second, yet the search by id stops at level 1 both times.
    EXPECT_EQ(catalogue->GetLevelConfig(4), &catalogue->Levels[1]);
    EXPECT_EQ(catalogue->GetLevelConfig(5), &catalogue->Levels[1]) << "the second repeatable level shares the first one's id";
}

TEST_F(LevelsConfigTest, RandomPolicyRepeatsForAnIndexAndLeavesTheEngineSequenceAlone)
{
    auto catalogue = Make(MakeLevels(6, {0, 1, 2, 3, 4, 5}), std::make_shared<Orvex::GameCore::RepeatRandomLevelsConfig>());
    engine::Random& random = engine::Engine::Current().Random();
    // Saved before the lookup, so any draw from the engine's own generator would show as a changed
    // state.
    const engine::Random::State before = random.GetState();
    const std::string first = IdAt(*catalogue, 12);
    EXPECT_EQ(random.GetState(), before);
    EXPECT_EQ(IdAt(*catalogue, 12), first);
    std::set<std::string> picks;
    // Guards against a policy that is repeatable merely because it gives a constant. More than one
    // distinct level in 34 lookups is enough; the spread is not tested.
    for (int index = 6; index < 40; ++index) picks.insert(IdAt(*catalogue, index));
    EXPECT_GT(picks.size(), 1u);
}

TEST_F(LevelsConfigTest, TargetLevelIdOfThePlayersPosition)
{
    Pinfray::RegisterGameTypes();
    Orvex::GameCore::GameCoreConfig config;
    engine::JsonReadContext context;
    ASSERT_TRUE(engine::JsonCodec<Orvex::GameCore::GameCoreConfig>::Read(
        nlohmann::ordered_json::parse(R"({"m_levelsConfig": {"Levels": [
            {"level_id": "First", "sublevel_ids": ["f1", "f2"]},
            {"level_id": "Second", "sublevel_ids": ["s1", "s2"]},
            {"level_id": "Empty", "sublevel_ids": []}]}})"),
        config, context))
        << context.Error();
    Modules::Core::Modules::Scripts::Model::User::User user;
    // A null error means the log must stay empty. Sub-level 2 of a level with two falls back to
    // its first, "s1", and logs. Level 3 is one past the end and repeats the first level, so
    // sub-level 1 gives "f2". A level without sub-levels gives an empty id and an error.
    const struct {
        int level;
        int subLevel;
        const char* id;
        const char* error;
    } cases[] = {
        {0, 0, "f1", nullptr},
        {1, 1, "s2", nullptr},
        {1, 2, "s1", "Can't start levelIndex(1) with subLevelIndex(2), because total sublevels 2"},
        {3, 1, "f2", nullptr},
        {2, 0, "", "levelIndex(2)"},
    };
    for (const auto& c : cases) {
        log.Clear();
        user.Data().CurrentLevelIndex.SetValue(c.level);
        user.Data().CurrentSubLevel.SetValue(c.subLevel);
        EXPECT_EQ(Orvex::GameCore::UserExtension::GetTargetLevelId(user, config), c.id) << c.level << "/" << c.subLevel;
        if (c.error) EXPECT_THAT(log.Messages(Level::Error), ElementsAre(HasSubstr(c.error)));
        else EXPECT_TRUE(log.Messages(Level::Error).empty());
    }
}

} // namespace
