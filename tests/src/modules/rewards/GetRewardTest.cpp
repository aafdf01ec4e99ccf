/*
 * Applies reward configs to a user model kept in an in-memory store, then checks both the items
 * the user holds and the text saved under the user's key. SetUp registers the config types, binds
 * analytics and the user, loads the models and then injects the GetReward component, so a test
 * needs just a config and a call to Apply.
 */
#include "../model/ModelContainer.h"
#include "RewardConfigs.h"

#include "modules/model/item/currency/CoinsCurrency.h"
#include "modules/model/user/User.h"
#include "modules/rewards/GetReward.h"
#include "services/analytics/OrvexAnalitycsDummy.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Modules::Core::Modules::Scripts::Model::User::User;
using Orvex::Modules::Rewards::GetReward;
using namespace RewardTests;
using ::testing::HasSubstr;

namespace {

constexpr const char* UserKey = "Modules.Core.Modules.Scripts.Model.User.User";

class GetRewardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterConfigs();
        models.container.Bind<Orvex::Core::Analytics::IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
        user = model_testing::Common::DataModel<>::BindData<User>(models.container);
        ASSERT_TRUE(models.LoadAll());
        // The scene object creates the component, not the container, so its dependencies are
        // injected by hand on the next line.
        getReward = engine::SceneObject::Create("Rewards")->AddComponent<GetReward>();
        models.container.Inject(static_cast<engine::Behaviour&>(*getReward));
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    // Built on store, which has to be declared first because members are constructed in order of
    // declaration.
    model_testing::ModelContainer models{store};
    std::shared_ptr<User> user;
    GetReward* getReward = nullptr;
};

TEST_F(GetRewardTest, ACoinsRewardAddsToTheOneCoinsItemAndSavesEachTime)
{
    const auto hundred = Coins("Coins", 100);
    getReward->Apply(*hundred);
    // The saved text is read after each Apply, so a grant that stayed in memory would fail here.
    // Two grants of 100 must give one item worth 200, not two items of 100.
    EXPECT_THAT(store.GetString(UserKey), HasSubstr(R"("Value": 100.0)"));
    getReward->Apply(*hundred, "fortune_wheel");
    EXPECT_EQ(user->CoinsCount(), 200.0);
    EXPECT_THAT(store.GetString(UserKey), HasSubstr(R"("Value": 200.0)"));
    EXPECT_EQ(user->GetItems<Modules::Core::Modules::Scripts::Model::Item::Currency::CoinsCurrency>().size(), 1u);
}

TEST_F(GetRewardTest, ASkinRewardIsEquippedInPlaceOfTheSkinBefore)
{
    getReward->Apply(*Config<SkinRewardConfig>("knight"));
    getReward->Apply(*Config<SkinRewardConfig>("ninja"));
    const auto equipped = user->GetEquippedItem<ProfileTests::SkinItem>();
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->Id(), std::optional<std::string>("ninja"));
    // Both skins stay owned; equipping ninja merely takes the place of knight.
    EXPECT_EQ(user->GetItems<ProfileTests::SkinItem>().size(), 2u);
    EXPECT_FALSE(user->IsEquippedItem(*user->GetItem("knight")));
}

TEST_F(GetRewardTest, AConfigThatGrantsNothingIsLoggedAndChangesNothing)
{
    const std::string before = store.GetString(UserKey);
    getReward->Apply(*Config<EmptyRewardConfig>("broken"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "GetReward: Apply(): [EmptyRewardConfig"));
    EXPECT_EQ(store.GetString(UserKey), before);
}

} // namespace
