#include "GameTypes.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/repeat/RepeatRandomHalfLevelsConfig.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/loading/LoadingModuleConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvex::GameCore;

// The shipped catalogue plays fight levels first, and every sub-level id it names has a
// template whose root is a level controller.
TEST(ShippedLevelsTest, EverySubLevelOfTheCatalogueHasALevelTemplate)
{
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine::LogCapture log;
    engine::AssetStore store(engine::ContentFolder::Default());
    // The game-core module's loading config holds the loop's config.
    const auto loaders = store.LoadResource<Orvex::Modules::Core::Loading::LoaderConfigs>(Orvex::Modules::Core::Loading::LoaderConfigs::ResourceName);
    ASSERT_NE(loaders, nullptr);
    ASSERT_NE(loaders->MainModuleConfig(), nullptr);
    engine::MemoryKeyValueStore keyValues;
    engine::DiContainer configs;
    configs.Bind<engine::IKeyValueStore>().FromInstance(&keyValues);
    loaders->MainModuleConfig()->InstallConfigs(configs);
    configs.Start();
    GameCoreConfig* config = configs.TryResolve<GameCoreConfig>();
    ASSERT_NE(config, nullptr);
    LevelsConfig* levels = config->GetLevelsConfig();
    LevelsConfigAddressable* addressable = config->GetLevelsConfigAddressable();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(addressable, nullptr);
    EXPECT_TRUE(LevelsConfig::RejectionOf(levels->Levels).empty());
    ASSERT_EQ(levels->Levels.front().SubLevels.size(), 2u);
    EXPECT_EQ(addressable->Levels.size(), addressable->LevelInfos.size());

    std::vector<engine::AssetHandle<engine::Template>> templates;
    for (const auto& level : levels->Levels) {
        for (const std::string& subLevel : level.SubLevels) {
            const engine::AssetReference* reference = addressable->GetLevel(subLevel);
            ASSERT_NE(reference, nullptr) << subLevel;
            templates.push_back(store.Load<engine::Template>(reference->Id()));
        }
    }
    engine.Step();
    for (const auto& handle : templates) {
        ASSERT_NE(handle.Result(), nullptr) << handle.Key();
        EXPECT_NE(handle.Result()->Prototype()->GetComponent<Game::CustomLevelInfo>(), nullptr) << handle.Key();
    }
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

} // namespace
