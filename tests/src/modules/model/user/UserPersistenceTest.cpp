#include "../../../../engine/storage/ScratchDirectory.h"
#include "../ModelContainer.h"
#include "ProfileItems.h"

#include "modules/model/user/User.h"

#include "engine/core/Engine.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

using Modules::Core::Modules::Scripts::Model::User::User;
using model_testing::Common::DataModel;
using model_testing::ModelContainer;
using namespace ProfileTests;

namespace {

// Everything one run of the game holds, made and dropped together.
struct GameRun {
    explicit GameRun(const std::filesystem::path& file)
        : store(engine::SqliteKeyValueStore::Open(file))
        , models(*store)
        , user(DataModel<>::BindData<User>(models.container))
    {
        loaded = models.LoadAll();
    }

    engine::Engine engine;
    std::unique_ptr<engine::SqliteKeyValueStore> store;
    ModelContainer models;
    std::shared_ptr<User> user;
    bool loaded = false;
};

TEST(UserPersistenceTest, CoinsItemsAndEquippedItemsSurviveARestart)
{
    RegisterItems();
    engine::testing::ScratchDirectory directory;
    const auto file = directory / "prefs.db";
    {
        GameRun first(file);
        ASSERT_TRUE(first.loaded);
        EXPECT_TRUE(first.user->JustCreate());
        first.user->SetCoinsCount(320);
        first.user->AddItem(std::make_shared<SkinItem>("knight", 0), true, true);
        first.user->AddItem(std::make_shared<SkinItem>("ninja", 1), true, true);
        first.user->Data().CurrentLevelIndex.SetValue(7);
        first.user->Save();
    }
    GameRun second(file);
    ASSERT_TRUE(second.loaded);
    User& user = *second.user;
    EXPECT_FALSE(user.JustCreate());
    EXPECT_EQ(user.CoinsCount(), 320.0);
    EXPECT_EQ(user.CoinsCountReactive().Value(), 320.0);
    EXPECT_EQ(user.Data().CurrentLevelIndex.Value(), 7);
    ASSERT_EQ(user.GetItems<SkinItem>().size(), 2u);
    EXPECT_EQ(user.GetItem<SkinItem>()->Id(), "knight");
    const auto equipped = user.GetEquippedItem<SkinItem>();
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->Id(), "ninja");
    EXPECT_EQ(equipped->slotIndex, 1);
    EXPECT_EQ(user.Data().EquippedItems().size(), 1u);
    EXPECT_NE(equipped, user.GetItem("ninja")) << "the equipped entry is a copy";
    EXPECT_TRUE(user.IsEquippedItem(*user.GetItem("ninja")));
}

} // namespace
