/*
 * Checks how RewardsResourcesManager finds configs, icons and models by id across the catalogues
 * added to it, each under a path, and how configs describe and complete themselves. Catalogues are
 * searched in the order they were added, so the order of the AddRewardsResources calls matters to
 * the results. The lookup tests build their catalogues in code and need no engine. The model test
 * points the asset store at content it writes itself, and the last test loads the shipped
 * installer through a container.
 */
#include "RewardConfigs.h"

#include "GameTypes.h"
#include "modules/model/item/currency/CoinsCurrency.h"
#include "modules/rewards/RewardsResourcesManager.h"
#include "modules/core/loading/ConfigsInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Orvex::Modules::Rewards;
using namespace RewardTests;
using engine::testing::AssetId;

namespace {

// The ids differ, so comparing a returned icon shows which entry and which of its two icons
// answered.
const std::string CoinIcon = AssetId(1);
const std::string CoinSmallIcon = AssetId(2);
const std::string SkinIcon = AssetId(3);

class RewardsResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterConfigs(); }

    // The fixture shares ownership of these configs, so the raw pointers the manager returns can
    // be compared with them, even after a catalogue is removed.
    std::shared_ptr<CoinsRewardConfig> coins = Coins("Coins", 100);
    std::shared_ptr<SkinRewardConfig> knight = Config<SkinRewardConfig>("knight");
    std::shared_ptr<GoldenSkinRewardConfig> golden = Config<GoldenSkinRewardConfig>("golden");
    RewardsResourcesManager manager;
};

TEST_F(RewardsResourcesManagerTest, ModelKeys)
{
    struct KeyCase {
        const char* id;
        std::optional<std::string> model;
        std::optional<std::string> uiModel;
    };
    // The UI key of coins_small is that of Coins, while its plain model key keeps its own id. In
    // gold_coins the word comes last and in Coin_x it lacks its s, so both keep their own UI key.
    // An id that is empty or just white space has no key at all.
    const KeyCase cases[] = {
        {"Coins", "Models/Coins", "Gifts/ui_Coins"},
        {"coins_small", "Models/coins_small", "Gifts/ui_Coins"},
        {"gold_coins", "Models/gold_coins", "Gifts/ui_gold_coins"},
        {"Coin_x", "Models/Coin_x", "Gifts/ui_Coin_x"},
        {"", std::nullopt, std::nullopt},
        {" \t", std::nullopt, std::nullopt},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(RewardsResourcesManager::GetItemModelPrefabPath(key.id), key.model) << key.id;
        EXPECT_EQ(RewardsResourcesManager::GetItemModelForUIPrefabPath(key.id), key.uiModel) << key.id;
        // The catalogue's own functions give the same keys with .prefab added, so Models/Coins
        // becomes Models/Coins.prefab, and a blank id again gives none.
        EXPECT_EQ(RewardsResources::GetItemModelPrefabPath(key.id), key.model ? std::optional(*key.model + ".prefab") : std::nullopt) << key.id;
        EXPECT_EQ(RewardsResources::GetItemModelForUIPrefabPath(key.id), key.uiModel ? std::optional(*key.uiModel + ".prefab") : std::nullopt)
            << key.id;
    }
}

TEST_F(RewardsResourcesManagerTest, TheFirstCatalogueWithTheIdAnswers)
{
    // Has the same id as coins but sits in a later catalogue, so it must not be the one returned.
    const auto shadowed = Coins("Coins", 5);
    manager.AddRewardsResources("absent", nullptr);
    // The null config and the config without an id come before the wanted entry, and a null
    // catalogue was added before this one. A search has to pass over them to reach Coins.
    manager.AddRewardsResources("main", Catalogue({{Entry(nullptr), Entry(Config("")), Entry(coins, CoinIcon)}}));
    manager.AddRewardsResources("extra", Catalogue({{Entry(shadowed, SkinIcon)}, {Entry(knight, SkinIcon)}}));

    EXPECT_EQ(manager.GetGiftConfig("Coins"), coins.get());
    EXPECT_EQ(manager.GetGiftConfig("knight"), knight.get());
    EXPECT_EQ(manager.GetGiftConfig(""), nullptr);
    EXPECT_EQ(manager.GetGiftConfig("nobody"), nullptr);
    EXPECT_EQ(manager.GetGiftConfig<CoinsRewardConfig>("Coins"), coins.get());
    // The id is found but belongs to a coin config, so asking for a skin gives null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(manager.GetGiftConfig<SkinRewardConfig>("Coins"), nullptr);

    ASSERT_NE(manager.GetItemIconSprite("Coins"), nullptr);
    EXPECT_EQ(manager.GetItemIconSprite("Coins")->Id(), CoinIcon);
    EXPECT_EQ(manager.GetItemIconSprite("  "), nullptr);
    EXPECT_EQ(manager.GetItemIconSprite("nobody"), nullptr);
}

TEST_F(RewardsResourcesManagerTest, TheSmallIconFallsBackToTheIcon)
{
    // Covers an entry with both icons, one with the main icon alone and one with neither. For
    // golden the fallback has nothing to offer, so both calls give null.
    manager.AddRewardsResources("main", Catalogue({{Entry(coins, CoinIcon, CoinSmallIcon), Entry(knight, SkinIcon), Entry(golden)}}));
    EXPECT_EQ(manager.GetItemSmallIconSprite("Coins")->Id(), CoinSmallIcon);
    EXPECT_EQ(manager.GetItemSmallIconSprite("knight")->Id(), SkinIcon);
    EXPECT_EQ(manager.GetItemSmallIconSprite("golden"), nullptr);
    EXPECT_EQ(manager.GetItemIconSprite("golden"), nullptr);
}

TEST_F(RewardsResourcesManagerTest, ConfigsOfAKindComeInOrderWithSubclassesAndRepeats)
{
    const auto catalogue = Catalogue({{Entry(knight), Entry(coins)}, {Entry(golden), Entry(nullptr)}});
    manager.AddRewardsResources("main", catalogue);
    // Adding the same catalogue under a second path repeats its configs. Each pass finds the skins
    // knight and golden, which makes four, and three configs of the base type, which makes six;
    // the null entry is not counted.
    manager.AddRewardsResources("again", catalogue);
    const auto skins = manager.GetGiftConfigs<SkinRewardConfig>();
    ASSERT_EQ(skins.size(), 4u);
    EXPECT_EQ(skins[0], knight.get());
    EXPECT_EQ(skins[1], golden.get());
    EXPECT_EQ(skins[2], knight.get());
    EXPECT_EQ(manager.GetGiftConfigs<RewardConfig>().size(), 6u);
}

TEST_F(RewardsResourcesManagerTest, PathsAreListedOnceAndRemovedWithTheirCatalogue)
{
    const auto main = Catalogue({{Entry(coins)}});
    manager.AddRewardsResources("main", main);
    manager.AddRewardsResources("shop", Catalogue({{Entry(knight)}}));
    // A path already in use keeps its first catalogue: this one neither replaces it nor adds a
    // second "main" to the list.
    manager.AddRewardsResources("main", Catalogue({{Entry(golden)}}));
    EXPECT_EQ(manager.RewardsResourcesPathes(), (std::vector<std::string>{"main", "shop"}));
    EXPECT_EQ(manager.RewardsResourcesConfigs().front(), main);

    EXPECT_TRUE(manager.RemoveRewardsResources("main"));
    // The path is already gone, so removing it again reports false.
    EXPECT_FALSE(manager.RemoveRewardsResources("main"));
    EXPECT_EQ(manager.RewardsResourcesPathes(), std::vector<std::string>{"shop"});
    ASSERT_EQ(manager.RewardsResourcesConfigs().size(), 1u);
    EXPECT_EQ(manager.GetGiftConfig("knight"), knight.get());
    EXPECT_EQ(manager.GetGiftConfig("Coins"), nullptr);
}

TEST_F(RewardsResourcesManagerTest, ConfigsDescribeThemselves)
{
    // The coin value is written as a decimal, 100.0, though it was given as a whole number.
    EXPECT_EQ(coins->ToString(), R"([CoinsRewardConfig: {"Id":"Coins","m_value":100.0}])");
    EXPECT_EQ(coins->GetAnalyticsParams(), (Orvex::Core::Analytics::AnalyticsParameters{{"gift_id", std::string("Coins")}}));
    EXPECT_EQ(Entry(coins, CoinIcon).ToString(), "[RewardResourcesData rewardConfig=[CoinsRewardConfig: {\"Id\":\"Coins\",\"m_value\":100.0}] rewardIconSprite=" +
            CoinIcon + " rewardSmallIconSprite=null]");

    const auto item = coins->GetRewardItem();
    EXPECT_EQ(item->Id(), std::optional<std::string>("Coins"));
    EXPECT_EQ(item->Value(), 100.0);
    // The granted item's id need not be the config's: coins_small still grants Coins, so coin
    // packs of different ids add to one item.
    EXPECT_EQ(Coins("coins_small", 5)->GetRewardItem()->Id(), std::optional<std::string>("Coins"));
}

TEST_F(RewardsResourcesManagerTest, AConfigCheckedWithoutAnIdTakesItsAssetsName)
{
    engine::LogCapture log;
    const auto unnamed = Coins("", 5);
    unnamed->OnValidate("coins_small");
    EXPECT_EQ(unnamed->Id, "coins_small");
    // The logged config still has an empty id, so the message is written before the name is taken
    // over.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, R"(SetIdFromName [CoinsRewardConfig: {"Id":"","m_value":5.0}])"));

    // Without this the message from the first check would still be in the log and fail the last
    // expectation.
    log.Clear();
    coins->OnValidate("coins_big");
    EXPECT_EQ(coins->Id, "Coins") << "an authored id is kept";
    EXPECT_FALSE(log.Contains(engine::Log::Level::Info, "SetIdFromName"));
}

TEST_F(RewardsResourcesManagerTest, ModelsLoadByTheirKeys)
{
    engine::testing::TestContent content;
    // The knight exists both with and without .prefab, under different object names, so the name
    // of the loaded object tells which key was used.
    content.Add({10, "Models/knight", {}, "models/knight.json", "template"}, R"({"name": "Knight"})")
        .Add({11, "Gifts/ui_Coins", {}, "models/ui_coins.json", "template"}, R"({"name": "CoinPile"})")
        .Add({12, "Models/knight.prefab", {}, "models/knight_prefab.json", "template"}, R"({"name": "KnightPrefab"})");
    engine::Engine engine;
    engine::LogCapture log;
    // The variable has to be set before the asset store is first asked for. It is removed straight
    // afterwards so that later tests in the same process do not pick up this content.
    setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
    engine.Extension<engine::AssetStore>();
    unsetenv("PINFRAY_CONTENT_DIR");
    const auto catalogue = Catalogue({{Entry(knight)}});
    manager.AddRewardsResources("main", catalogue);

    const auto model = manager.GetItemModelPrefab("knight");
    // No model is added for coins_small itself; its UI key leads to the shared Gifts/ui_Coins,
    // hence the name CoinPile below.
    const auto uiModel = manager.GetItemModelForUIPrefab("coins_small");
    const auto prefab = catalogue->GetItemModelPrefab("knight");
    // An unknown id still makes a key and starts a load, which ends as Failed after the step. A
    // blank id has no key, so its handle is invalid from the start.
    const auto missing = manager.GetItemModelPrefab("nobody");
    EXPECT_FALSE(manager.GetItemModelPrefab(" ").IsValid());
    EXPECT_FALSE(catalogue->GetItemModelForUIPrefab("").IsValid());
    engine.Step();

    ASSERT_NE(model.Result(), nullptr);
    EXPECT_EQ(model.Result()->Name(), "Knight");
    ASSERT_NE(uiModel.Result(), nullptr);
    EXPECT_EQ(uiModel.Result()->Name(), "CoinPile");
    ASSERT_NE(prefab.Result(), nullptr);
    EXPECT_EQ(prefab.Result()->Name(), "KnightPrefab");
    EXPECT_EQ(missing.Status(), engine::AssetStatus::Failed);
}

TEST(RewardCatalogueContentTest, TheShippedConfigsBindTheCatalogueWithTheCoinReward)
{
    // Comes before the load, so that the types named in the shipped content are known when it is
    // read.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine::LogCapture log;
    const auto configs = engine.Extension<engine::AssetStore>().LoadResource<Orvex::Modules::Core::Loading::ConfigsInstaller>(
        Orvex::Modules::Core::Loading::ConfigsInstaller::ResourceName);
    ASSERT_TRUE(configs);
    engine::DiContainer container;
    // The installer adds its bindings to the container, so it has to run before Start and before
    // the manager is resolved.
    container.Install(*configs);
    container.Start();
    auto* manager = container.Resolve<RewardsResourcesManager>();
    ASSERT_NE(manager, nullptr);
    const auto* coins = manager->GetGiftConfig<CoinsRewardConfig>("Coins");
    ASSERT_NE(coins, nullptr);
    // The exact amount is left open, so the reward can be rebalanced in the content without
    // touching this test.
    EXPECT_GT(coins->Value(), 0.0);
    EXPECT_EQ(coins->GetRewardItem()->Id(), std::optional<std::string>("Coins"));
    ASSERT_NE(manager->GetItemSmallIconSprite("Coins"), nullptr);
    const auto icon = manager->GetItemSmallIconSprite("Coins")->Load<engine::Sprite>(engine.Extension<engine::AssetStore>());
    engine.Step();
    EXPECT_EQ(icon.Status(), engine::AssetStatus::Succeeded);
    // The log has been capturing since before the installer was loaded, so an error from any step
    // up to the sprite load fails here.
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
    // The player's fighter the installer made holds the container it was made through.
    engine.Scenes().DestroyAll();
}

} // namespace
