/*
 * Runs the level resource check against a real engine and reads its result from the log, since the
 * check reports there over several steps. One test feeds it the shipped config and expects the
 * good message, another feeds it a small broken config and compares the full error text. The last
 * goes through the debug console and covers a page built without the core config.
 */
#include "GameTypes.h"
#include "game/debug/CustomDebugGame.h"
#include "game/debug/LevelsResourcesCheck.h"
#include "game/flow/core/GameCoreConfig.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/loading/LoadingModuleConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using Game::Debug::LevelsResourcesCheck;
using engine::Log::Level;
using Orvex::GameCore::GameCoreConfig;

class LevelsResourcesCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    // Until the check has said what it found.
    void Check(const GameCoreConfig& config)
    {
        LevelsResourcesCheck::Start(config, store());
        // A fatal assertion leaves just this helper, not the test that called it. The caller's
        // comparison then runs on an empty verdict and fails as well.
        ASSERT_TRUE(engine.StepUntil([&] { return Verdict() != nullptr; }, 100));
    }
    // Looks for either closing message among the info and error lines, and gives null while there
    // is none. The text is copied into the member so that the returned pointer doesn't depend on
    // the log's own storage.
    const std::string* Verdict()
    {
        for (const auto level : {Level::Info, Level::Error})
            for (const std::string& message : log.Messages(level))
                if (message.find("levels_config is GOOD!") != std::string::npos || message.starts_with("ERROR: CheckLevelsResources")) {
                    verdict = message;
                    return &verdict;
                }
        return nullptr;
    }
    engine::AssetStore& store() { return engine.Extension<engine::AssetStore>(); }

    // Declared before the engine, so it is there for what the engine logs while being built and
    // torn down.
    engine::LogCapture log;
    engine::Engine engine;
    std::string verdict;
};

// Reads whatever the shipped catalogue holds, so levels added to it are checked too.
TEST_F(LevelsResourcesCheckTest, EveryShippedSubLevelCanBeLoaded)
{
    const auto loaders = store().LoadResource<Orvex::Modules::Core::Loading::LoaderConfigs>(
        Orvex::Modules::Core::Loading::LoaderConfigs::ResourceName);
    ASSERT_TRUE(loaders && loaders->MainModuleConfig());
    // Bound by address below, so it is declared before the container and outlives it.
    engine::MemoryKeyValueStore keyValues;
    engine::DiContainer configs;
    configs.Bind<engine::IKeyValueStore>().FromInstance(&keyValues);
    loaders->MainModuleConfig()->InstallConfigs(configs);
    configs.Start();
    const GameCoreConfig* core = configs.TryResolve<GameCoreConfig>();
    ASSERT_TRUE(core && core->GetLevelsConfig() && !core->GetLevelsConfig()->Levels.empty());

    Check(*core);
    EXPECT_EQ(verdict, LevelsResourcesCheck::GoodMessage);
}

TEST_F(LevelsResourcesCheckTest, EachSubLevelThatCannotBeLoadedIsNamedWithWhy)
{
    GameCoreConfig core;
    std::string error;
    // Names and assets pair up by position: a gets the first asset, c gets an id that no asset
    // has, and d has no asset left. The name b is missing from the infos altogether. So one
    // sublevel passes and three fail, each for a different reason.
    ASSERT_TRUE(engine::JsonRecord::FromJson(
        {{"m_levelsConfig", {{"Levels", {{{"level_id", "L1"}, {"sublevel_ids", {"a", "b"}}}, {{"level_id", "L2"}, {"sublevel_ids", {"c", "d"}}}}}}},
            {"m_levelsConfigAddressable",
                {{"LevelInfos", {{{"Name", "a"}}, {{"Name", "c"}}, {{"Name", "d"}}}},
                    {"Levels", {{{"asset", "a47b8251b5a72915bd79bede7020f48f"}}, {{"asset", "0123456789abcdef0123456789abcdef"}}}}}}},
        core, error))
        << error;
    bool heardByTheGame = false;
    store().SetLoadErrorHandler([&](const std::string&) { heardByTheGame = true; });

    Check(core);
    // Failures from both levels come out in one list in config order, and a is absent because it
    // loads.
    EXPECT_EQ(verdict,
        "ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[b[ec:levels does not contain this sublevel!], "
        "<color=#ff00ff>c</color>[ec:Download size unknown: no asset has the id or address '0123456789abcdef0123456789abcdef'], "
        "d[ec:RuntimeKey Is not Valid]]</color>");
    EXPECT_FALSE(heardByTheGame) << "the check hears the failures while it runs";

    // The game's handler is back once it is done.
    store().GetDownloadSize("nowhere", {});
    // The failed request needs a step to reach the handler before the flag is read.
    engine.Step();
    EXPECT_TRUE(heardByTheGame);
}

TEST_F(LevelsResourcesCheckTest, WithoutTheLoopsConfigTheContentPageSaysSo)
{
    // Nothing is bound here, so the page is built without a core config.
    engine::DiContainer services;
    auto page = services.Instantiate<Game::Debug::CustomDebugGame>();
    auto& console = engine.Extension<engine::DebugConsole>();
    console.AddOptions(page->Options(), page.get());
    // The whole list of errors is compared below, so anything logged while the page was set up has
    // to go first.
    log.Clear();
    ASSERT_TRUE(console.Run("Game", "CheckLevelsResources"));
    EXPECT_EQ(log.Messages(Level::Error), std::vector<std::string>{"ERROR: CustomDebugGame -> GameCoreConfig is NULL!"});
}

} // namespace
