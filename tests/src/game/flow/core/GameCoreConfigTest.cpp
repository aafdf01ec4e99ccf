/*
 * Reads a game-core config from JSON, installs it in a container and follows one remote update
 * through to the repeat policy. The installer must bind both the config and the levels config
 * nested in it, each also as a RemoteConfig. The policy works only after injection, so a
 * successful repeat draw that leaves a key in the store shows that the whole chain is connected.
 */
#include "GameTypes.h"
#include "game/flow/core/GameCoreConfig.h"

#include "modules/core/loading/ConfigsInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>

namespace {

using namespace Orvex::GameCore;
using Orvex::Core::RemoteConfigs::RemoteConfig;
using ::testing::UnorderedElementsAre;

TEST(GameCoreConfigTest, BindsItsCatalogueForRemoteValuesAndInjectsItsPolicy)
{
    // The "$type" of the repeat policy is looked up by name while reading, so the types have to be
    // registered first.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    auto config = std::make_shared<GameCoreConfig>();
    engine::JsonReadContext context;
    ASSERT_TRUE(engine::JsonCodec<GameCoreConfig>::Read(nlohmann::ordered_json::parse(R"({"Restarts": 1, "m_levelsConfig": {
            "m_repeatLevelsConfig": {"$type": "Orvex.GameCore.RepeatRandomUniqueLevelsConfig, Pinfray"},
            "Levels": [{"level_id": "One", "sublevel_ids": ["o1"]}]}})"),
        *config, context))
        << context.Error();

    engine::DiContainer container;
    // The policy gets its store by injection, so the binding has to be in place before the
    // container starts.
    container.Bind<engine::IKeyValueStore>().FromInstance(static_cast<engine::IKeyValueStore*>(&store));
    Orvex::Modules::Core::Loading::ConfigsInstaller::InstallBindings(container, {config});
    container.Start();

    EXPECT_EQ(container.Resolve<GameCoreConfig>(), config.get());
    EXPECT_EQ(container.Resolve<LevelsConfig>(), config->GetLevelsConfig());
    EXPECT_THAT(container.ResolveAll<RemoteConfig>(), UnorderedElementsAre(config.get(), config->GetLevelsConfig()));

    // Replaces the single level "One" from the JSON by two levels, through the pointer the
    // container gave out.
    ASSERT_TRUE(container.Resolve<LevelsConfig>()->SetJsonToConfig("levels_config_list",
        R"([{"level_id": "A", "sublevel_ids": ["a"]}, {"level_id": "B", "sublevel_ids": ["b"]}])"));
    // Five lies past the two levels of the list, so the answer has to come from the repeat policy.
    const LevelsConfig::LevelConfig* repeat = config->GetLevelsConfig()->GetLevelConfig(5);
    ASSERT_NE(repeat, nullptr) << "the policy has its store";
    EXPECT_TRUE(store.HasKey("rrulc.rlll"));
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

} // namespace
