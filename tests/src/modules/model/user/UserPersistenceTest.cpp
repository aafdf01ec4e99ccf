/*
 * Loads a user profile from a real SQLite file and checks what a restart brings back. Each GameRun
 * opens the file, binds a User in its own container and loads it, so dropping one run and building
 * another on the same path acts as a restart. The second test first writes a foreign value through
 * the SQLite API, then lets a run load it. Item classes are registered before loading, because
 * stored items carry type names.
 */
#include "../../../../engine/storage/ScratchDirectory.h"
#include "../ModelContainer.h"
#include "ProfileItems.h"

#include "modules/model/user/User.h"

#include "engine/core/Engine.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

using Modules::Core::Modules::Scripts::Model::User::User;
using model_testing::Common::DataModel;
using model_testing::ModelContainer;
using namespace ProfileTests;

namespace {

// Everything one run of the game holds, made and dropped together.
struct GameRun {
    // Members initialise in declaration order: the store opens before models dereferences it, and
    // the user is bound before LoadAll collects the bound models.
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
        // The inner scope destroys this run before the second opens the file, so the later values
        // can only come from disk.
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
    // Items and EquippedItems are stored as separate lists, so the loaded ninja exists twice;
    // IsEquippedItem still matches the inventory one.
    EXPECT_NE(equipped, user.GetItem("ninja")) << "the equipped entry is a copy";
    EXPECT_TRUE(user.IsEquippedItem(*user.GetItem("ninja")));
}

// A profile that another program stored as a blob, a real or an integer used to count as
// "nothing stored", and start-up saved defaults over it without a trace.
TEST(UserPersistenceTest, AProfileStoredAsAnotherKindIsKeptAsideAndLogged)
{
    RegisterItems();
    // The sql text enters the INSERT unquoted, so SQLite picks the storage kind from it. The blob
    // contains a zero byte, hence the explicit length 3.
    const struct {
        const char* sql;
        std::string kept;
    } cases[] = {
        {"x'7b0022'", std::string("{\0\"", 3)},
        {"2.5", "2.5"},
        {"7", "7"},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.sql);
        engine::testing::ScratchDirectory directory;
        const auto file = directory / "prefs.db";
        // Opening creates the entries table that the INSERT needs; the temporary store is
        // destroyed at the end of this statement.
        engine::SqliteKeyValueStore::Open(file);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        const std::string insert = std::string("INSERT INTO entries VALUES('Modules.Core.Modules.Scripts.Model.User.User', ") + stored.sql + ")";
        ASSERT_EQ(sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);

        // Capture has to start before GameRun, whose constructor does the load.
        engine::LogCapture log;
        GameRun run(file);
        EXPECT_FALSE(run.user->JustCreate());
        EXPECT_EQ(run.user->Data().CurrentLevelIndex.Value(), 0);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Error on load Modules.Core.Modules.Scripts.Model.User.User"));
        EXPECT_EQ(run.store->GetString("Modules.Core.Modules.Scripts.Model.User.User.corrupt"), stored.kept);
    }
}

} // namespace
