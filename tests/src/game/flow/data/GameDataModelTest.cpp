/*
 * Checks what the game data keeps between two starts of the application and what begins anew, and
 * how the remote way of choosing weapons sets the slot count. A start is simulated by building a
 * new model container over the same in-memory store, binding the models and loading them. Fields
 * reached through Data() pass through the store on Save; members of the model itself live only as
 * long as the container. The config test stands alone and uses no store.
 */
#include "../../../modules/model/ModelContainer.h"

#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/session/MainDataModel.h"

#include "GameTypes.h"
#include "modules/model/common/AutoBindDataModels.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

using Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;
using model_testing::Common::DataModel;
using model_testing::ModelContainer;

namespace {

// The records are stored under these names, so a model whose key changed would no longer find what
// an earlier run saved.
constexpr const char* GameDataKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";
constexpr const char* MainDataKey = "Orvex.GameCore.Main.DataModel";

class GameDataModelTest : public ::testing::Test {
protected:
    // A start of the application over what the store holds: the auto-bound models and the
    // game-core model, loaded as start-up loads them.
    GameDataModel& Start()
    {
        // Replaces the container of an earlier start along with its models, so references returned
        // by that start must not be used any more.
        models = std::make_unique<ModelContainer>(store);
        Pinfray::AutoBoundDataModels().BindAll(models->container);
        // Both kinds of model have to be bound before LoadAll, which loads what the container
        // holds by then.
        DataModel<>::BindData<Orvex::GameCore::Main::DataModel>(models->container);
        EXPECT_TRUE(models->LoadAll());
        return *models->container.Resolve<GameDataModel>();
    }

    engine::Engine engine;
    engine::LogCapture log;
    // Declared before the models, so it outlives them and keeps its content from one Start to the
    // next.
    engine::MemoryKeyValueStore store;
    std::unique_ptr<ModelContainer> models;
};

TEST_F(GameDataModelTest, FirstStartStoresTheDefaultRecords)
{
    Start();
    EXPECT_EQ(store.GetString(MainDataKey), "{}");
    // The text is compared exactly, so the order of the fields and their defaults count too.
    // LastRandomItem and CurrentBonusProgressGiftId are unset and do not appear at all.
    EXPECT_EQ(store.GetString(GameDataKey), R"({
  "BonusProgressGiftIndex": 0,
  "PassedBonusProgressGiftIds": [],
  "CurrentFinalTargetIndex": 0,
  "CurrentFinalTargetRemainingParts": -1,
  "IsTutorWeaponChoseSlot": false,
  "ExceptionInRandomItemId": [],
  "IsFirstEnter": true,
  "IsFirstShowFortuneWheel": true,
  "CurrentSpinsCount": 0,
  "CurrentSkinCount": 3,
  "FortuneWheelNotificationId": "",
  "LastGameTime": "0001-01-01T00:00:00",
  "LastCurrentTime": "00:00:00",
  "ShopItemsOrderWeaponSets": [],
  "ShopItemsOrderPersonSkins": [],
  "BonusLevelIndex": 0,
  "BonusCurrentLevelIndex": -1
})");
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(GameDataModelTest, StoredFieldsComeBackAndRunTimeStateStartsAnew)
{
    using namespace std::chrono;
    {
        // The inner block ends the life of this reference before the second Start destroys its
        // model.
        GameDataModel& model = Start();
        model.Data().CurrentBonusProgressGiftId = "gift_axe";
        model.Data().PassedBonusProgressGiftIds = {"gift_mace"};
        // The 250 milliseconds are there to show that a fraction of a second survives the text
        // form.
        model.Data().LastGameTime = engine::DateTime{local_days{year{2026} / 12 / 27}} + hours{18} + milliseconds{250};
        model.Data().LastCurrentTime = minutes{5};
        model.Data().IsFirstEnter = false;
        // These three differ from their starting values on purpose, otherwise the checks after the
        // restart would pass even if they were stored.
        model.IsFinalFailed = false;
        model.IsFirstSublevelRun = false;
        model.EarnedCoins = 40;
        model.Save();
    }
    GameDataModel& model = Start();
    EXPECT_EQ(model.Data().CurrentBonusProgressGiftId, "gift_axe");
    EXPECT_EQ(model.Data().PassedBonusProgressGiftIds, std::vector<std::string>{"gift_mace"});
    EXPECT_EQ(model.Data().LastGameTime, engine::DateTime{local_days{year{2026} / 12 / 27}} + hours{18} + milliseconds{250});
    EXPECT_EQ(model.Data().LastCurrentTime, minutes{5});
    EXPECT_FALSE(model.Data().IsFirstEnter);
    // It was never set, and it has to come back as no value rather than as an empty string.
    EXPECT_FALSE(model.Data().LastRandomItem.has_value());
    EXPECT_TRUE(model.IsFinalFailed);
    EXPECT_TRUE(model.IsFirstSublevelRun);
    EXPECT_EQ(model.EarnedCoins, 0);
    EXPECT_FALSE(model.AbstractCustomLevelInfo);
}

TEST(GameConfigTest, RemoteWayOfChoosingWeaponsDecidesTheSlotCount)
{
    Game::GameConfig config;
    // Without a remote value, asking for 5 slots gives 2; under Version_A, asking for 2 gives 1.
    config.SetWeaponSetSlotsCount(5);
    EXPECT_EQ(config.WeaponSetSlotsCount(), 2);

    ASSERT_TRUE(config.SetJsonToConfig("way_choosing_weapons", "Version_A"));
    config.SetWeaponSetSlotsCount(2);
    EXPECT_EQ(config.WeaponSetSlotsCount(), 1);

    // The remote value has to be an enumerator's name. A number is refused, and the refusal leaves
    // the earlier choice in force.
    EXPECT_FALSE(config.SetJsonToConfig("way_choosing_weapons", "1"));
    EXPECT_EQ(config.WayChoosingWeapons(), Game::GameConfig::EWayChoosingWeapons::Version_A);
    EXPECT_TRUE(config.SetJsonToConfig(Game::GameConfig::DebugConsoleRemoteKey, "true"));
    EXPECT_TRUE(config.DebugConsoleEnabled());
}

} // namespace
