#pragma once

#include "../../../modules/model/ModelContainer.h"
#include "../../flow/LoopDoubles.h"

#include "GameTypes.h"
#include "features/shop/configs/AlbumItemsConfig.h"
#include "features/shop/configs/BonusEffectTips.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Game::testing {

using ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;
using ::Modules::Core::Modules::Scripts::Model::User::User;

template <class T>
std::shared_ptr<T> Read(const nlohmann::ordered_json& json)
{
    std::shared_ptr<T> made;
    std::string error;
    EXPECT_TRUE(engine::JsonRecord::FromJson(json, made, error)) << error;
    return made;
}

// A weapon-set config of the test catalogue, "Set_<name>".
inline nlohmann::ordered_json SetConfig(const std::string& name, int rarity = 0, int bonusEffect = 0)
{
    return {{"$type", "Game.WeaponSetShopItemConfig, Pinfray"}, {"Id", "Set_" + name}, {"m_rarity", rarity}, {"m_bonusEffect", bonusEffect}};
}

// The sets A to D in the catalogue; the album lists the given ones, by id only, as content does.
inline nlohmann::ordered_json Album(const std::vector<std::string>& names)
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < names.size(); ++i)
        items.push_back({{"m_shopItemConfig", {{"$type", "Game.WeaponSetShopItemConfig, Pinfray"}, {"Id", "Set_" + names[i]}}}, {"OpenIndex", i}});
    return {{"m_items", items}};
}

// Rewarded videos that wait for the test to end them: paid (the reward, then the close, as the
// ad service reports a watched video), closed early, or failed.
class VideoAds : public Orvex::GameCore::testing::ScriptedAds {
public:
    std::vector<std::string> placements;

    void TryShowRewardedVideo(Orvex::Core::Ads::AdCallback onClosed, Orvex::Core::Ads::AdCallback, Orvex::Core::Ads::AdCallback onFinishedSuccess,
        Orvex::Core::Ads::AdErrorCallback onError, std::string_view placement) override
    {
        placements.emplace_back(placement);
        m_closed = std::move(onClosed);
        m_success = std::move(onFinishedSuccess);
        m_error = std::move(onError);
    }
    void Pay()
    {
        if (m_success) m_success();
        Close();
    }
    void Close()
    {
        if (m_closed) m_closed();
    }
    void Fail()
    {
        if (m_error) m_error("-1");
    }

private:
    Orvex::Core::Ads::AdCallback m_closed;
    Orvex::Core::Ads::AdCallback m_success;
    Orvex::Core::Ads::AdErrorCallback m_error;
};

// The services the weapon choice reads, over an in-memory store: the profile, the game data, a
// catalogue of four sets, the game config as a test sets it, ads and analytics doubles.
class WeaponChoiceFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    WeaponChoiceFixture()
    {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const auto& set : {SetConfig("A"), SetConfig("B", 1, 1), SetConfig("C", 2, 3), SetConfig("D", 3, 2)})
            entries.push_back({{"m_rewardConfig", set}});
        rewards = Read<Orvex::Modules::Rewards::RewardsResourcesManager>(
            {{"m_rewardsResourcesConfigs", {{{"m_rewardsResourcesGroups", {{{"m_rewardResourcesDatas", entries}}}}}}}});
        album = Read<Orvex::Modules::Shop::Configs::AlbumItemsConfig>(Album({"A", "B", "C", "D"}));
    }

    ~WeaponChoiceFixture() override { engine.Scenes().DestroyAll(); }

    void TearDown() override { EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty()) << log.Messages(engine::Log::Level::Error).front(); }

    // The shipped catalogue and badge pictures in place of the test's four sets.
    void UseShippedCatalogue()
    {
        std::ifstream in(engine::ContentFolder::Default() / "resources/ConfigsInstaller.json");
        const auto installer = nlohmann::ordered_json::parse(in);
        for (auto config : installer.at("m_configs")) {
            const std::string type = config.at("$type");
            config.erase("$type");
            if (type.starts_with("Orvex.Modules.Rewards.RewardsResourcesManager")) rewards = Read<Orvex::Modules::Rewards::RewardsResourcesManager>(config);
            if (type.starts_with("ProjectAssets.Scripts.Configs.BonusEffectTips")) shippedTips = config;
        }
    }

    // Binds everything with the config's fields (weapon_select_logic and so on) and loads the models.
    void Start(const nlohmann::ordered_json& gameConfigFields = nlohmann::ordered_json::object())
    {
        config = Read<GameConfig>(gameConfigFields);
        tips = Read<ProjectAssets::Scripts::Configs::BonusEffectTips>(shippedTips);
        auto& container = models.container;
        model_testing::Common::DataModel<>::BindData<User>(container);
        model_testing::Common::DataModel<>::BindData<GameDataModel>(container);
        container.Bind<GameConfig>().FromInstance(config);
        container.Bind<Orvex::Modules::Rewards::RewardsResourcesManager>().FromInstance(rewards);
        container.Bind<ProjectAssets::Scripts::Configs::BonusEffectTips>().FromInstance(tips);
        container.Bind<Orvex::Core::Ads::IAds>().FromInstance(&ads);
        container.Bind<Orvex::Core::Analytics::IAnalytics>().FromInstance(&analytics);
        container.Bind<engine::SignalBus>().AsSingle();
        ASSERT_TRUE(models.LoadAll());
        user = container.Resolve<User>();
        gameData = container.Resolve<GameDataModel>();
        bus = container.Resolve<engine::SignalBus>();
        bus->DeclareSignal<std::shared_ptr<WeaponSetItem>>("OnSelected");
    }

    // Puts the test catalogue's set into the inventory in the slot (-1: owned, not in use).
    void Own(const std::string& name, int slot) { OwnId("Set_" + name, slot); }
    // The same for a set of the shipped catalogue, "WeaponSetShopItemConfig_<name>".
    void OwnShipped(const std::string& name, int slot) { OwnId("WeaponSetShopItemConfig_" + name, slot); }
    void OwnId(const std::string& id, int slot)
    {
        auto item = std::make_shared<WeaponSetItem>();
        item->SetId(id);
        item->SetValue(1.0);
        item->SlotIndex = slot;
        user->AddItem(item, false, false);
    }

    // A fight level that is the game data's current level.
    CustomLevelInfo& Level()
    {
        if (!level) {
            level = engine::SceneObject::Create("Level")->AddComponent<CustomLevelInfo>();
            gameData->AbstractCustomLevelInfo = level;
        }
        return *level;
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    model_testing::ModelContainer models{store};
    VideoAds ads;
    Orvex::GameCore::testing::RecordingAnalytics analytics;
    std::shared_ptr<Orvex::Modules::Rewards::RewardsResourcesManager> rewards;
    std::shared_ptr<Orvex::Modules::Shop::Configs::AlbumItemsConfig> album;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<ProjectAssets::Scripts::Configs::BonusEffectTips> tips;
    nlohmann::ordered_json shippedTips = nlohmann::ordered_json::object();
    User* user = nullptr;
    GameDataModel* gameData = nullptr;
    engine::SignalBus* bus = nullptr;
    CustomLevelInfo* level = nullptr;
};

} // namespace Game::testing
