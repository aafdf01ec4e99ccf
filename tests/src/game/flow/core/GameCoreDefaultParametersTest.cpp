/*
 * Checks the level number, sub-level id and coins that are attached to analytics events. The
 * fixture reads a two-level config, binds it with the user and the store, and injects the
 * parameters object, which then reads the live user state at each call. At moves the user to a
 * position in the level list, and the tests compare what is reported there. Reporting must only
 * read: it may not draw a repeat level or write to the store.
 */
#include "GameTypes.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/core/GameCoreDefaultParameters.h"

#include "modules/model/user/User.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvex::GameCore;
using Orvex::Core::Analytics::AnalyticsParameters;
using Orvex::Core::Analytics::AnalyticsValue;
using Modules::Core::Modules::Scripts::Model::User::User;

class GameCoreDefaultParametersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    // The bindings come before the two Inject calls, since injection resolves from what is bound
    // at that moment.
    GameCoreDefaultParametersTest()
    {
        engine::JsonReadContext context;
        EXPECT_TRUE(engine::JsonCodec<GameCoreConfig>::Read(nlohmann::ordered_json::parse(R"({"m_levelsConfig": {
                "m_repeatLevelsConfig": {"$type": "Orvex.GameCore.RepeatRandomUniqueLevelsConfig, Pinfray"},
                "Levels": [{"level_id": "One", "sublevel_ids": ["o1", "o2", "o3"]}, {"level_id": "Two", "sublevel_ids": ["t1"]}]}})"),
            config, context))
            << context.Error();
        container.Bind<engine::IKeyValueStore>().FromInstance(static_cast<engine::IKeyValueStore*>(&store));
        container.Bind<User>().FromInstance(&user);
        container.Bind<GameCoreConfig>().FromInstance(&config);
        container.Inject(config);
        container.Inject(parameters);
    }

    // Index and number are set apart because they can disagree: right after a completion the index
    // has moved on while the number has not.
    void At(int levelIndex, int levelNumber, int subLevel)
    {
        user.Data().CurrentLevelIndex.SetValue(levelIndex);
        user.Data().CurrentLevelNumber = levelNumber;
        user.Data().CurrentSubLevel.SetValue(subLevel);
    }

    // Members are destroyed in reverse order, so the container goes before the store, user and
    // config it holds by plain pointer.
    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    User user;
    GameCoreConfig config;
    engine::DiContainer container;
    GameCoreDefaultParameters parameters;
};

TEST_F(GameCoreDefaultParametersTest, ANewDictionaryGetsExactlyTheThreeLevelKeys)
{
    // The sub-level counts from zero, so 1 in level "One" is its second id, "o2".
    At(0, 1, 1);
    user.SetCoinsCount(250.0);
    const AnalyticsParameters filled = parameters.DefaultParameters();
    EXPECT_EQ(filled, (AnalyticsParameters{
                          {"level_number", AnalyticsValue(std::int32_t{1})}, {"sublevel_id", AnalyticsValue(std::string("o2"))}, {"coins", AnalyticsValue(250.0)}}));

    // Two entries go in: coins is overwritten, its type changing from integer to double, and
    // placement is kept. With the two level keys added, that makes four.
    AnalyticsParameters earlier{{"coins", AnalyticsValue(std::int32_t{3})}, {"placement", AnalyticsValue(std::string("menu"))}};
    parameters.DefaultParameters(earlier);
    EXPECT_EQ(earlier.Size(), 4u);
    EXPECT_EQ(*earlier.Find("coins"), AnalyticsValue(250.0));
}

TEST_F(GameCoreDefaultParametersTest, SublevelIdOfTheLevelPlayedOrJustCompleted)
{
    // A level is being played when number equals index + 1. With {1, 2, 0} that is "Two", giving
    // "t1"; with {1, 1, 0} the number lags behind, so the id comes from level 1, "One", and is its
    // last one.
    const struct {
        int index, number, subLevel;
        const char* id;
    } cases[] = {
        {0, 1, 2, "o3"}, // playing
        {0, 1, 7, "o3"}, // a sub-level index past the list: the last id
        {1, 1, 0, "o3"}, // the index has moved on after a completion: the completed level's last id
        {1, 2, 0, "t1"},
        {0, 0, 0, ""},   // no level before the first
        {4, 5, 0, ""},   // past the list and not played yet: nothing is drawn for a report
    };
    for (const auto& c : cases) {
        At(c.index, c.number, c.subLevel);
        EXPECT_EQ(parameters.GetSublevelId(), c.id) << c.index << "/" << c.number << "/" << c.subLevel;
    }
    // A draw by the repeat policy leaves a key in the store, so an empty store after {4, 5, 0}
    // proves that none took place.
    EXPECT_TRUE(store.Keys().empty()) << "reporting never draws a repeat level";
}

} // namespace
