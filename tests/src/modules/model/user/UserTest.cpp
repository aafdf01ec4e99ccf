/*
 * Exercises the user profile over an in-memory store: its stored text, item merging and equipping,
 * attempt counters, recovery from bad stored values, and the timed bonus. Tests that need existing
 * data write it to the store first, then call LoadUser, which builds a fresh container and loads
 * the profile from that store. They then check three places: the profile in memory, the text under
 * the profile's key, and the captured log. Where stored data cannot be taken as it is, the
 * original is expected under the same key with a ".corrupt" suffix. The bonus tests also step the
 * engine, since the bonus ends with time.
 */
#include "../ModelContainer.h"
#include "ProfileItems.h"

#include "modules/model/item/currency/CoinsCurrency.h"
#include "modules/model/item/currency/CrystalsCurrency.h"
#include "modules/model/user/User.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

using Modules::Core::Modules::Scripts::Model::Item::IItem;
using Modules::Core::Modules::Scripts::Model::Item::Currency::CoinsCurrency;
using Modules::Core::Modules::Scripts::Model::Item::Currency::CrystalsCurrency;
using Modules::Core::Modules::Scripts::Model::User::User;
using Modules::Core::Modules::Scripts::Model::User::UserModel;
using model_testing::Common::DataModel;
using model_testing::ModelContainer;
using engine::Log::Level;
using namespace ProfileTests;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The profile's record key; the text kept aside goes under this key plus ".corrupt".
constexpr const char* UserKey = "Modules.Core.Modules.Scripts.Model.User.User";

// Sets only the amount. The id "Coins" seen in the stored text comes with the class, which is why
// two such items merge into one.
std::shared_ptr<CoinsCurrency> Coins(double amount)
{
    auto coins = std::make_shared<CoinsCurrency>();
    coins->SetValue(amount);
    return coins;
}

// The store outlives each container, so a test can seed it before LoadUser or load from it
// repeatedly. The container is declared last and therefore destroyed first, while the store and
// engine it works with still exist.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterItems(); }

    // A started container whose profile has loaded what the store holds.
    std::shared_ptr<User> LoadUser()
    {
        // Replaces the container of an earlier call; the store keeps its contents, so a repeated
        // call behaves like another start.
        models = std::make_unique<ModelContainer>(store);
        // Binding comes before LoadAll, which only loads the models already bound in the
        // container.
        auto user = DataModel<>::BindData<User>(models->container);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(models->LoadAll());
        return user;
    }

    std::vector<std::string> journal;
    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    std::unique_ptr<ModelContainer> models;
};

TEST_F(UserTest, StoredTextOfAProfileWithCoinsAndASkin)
{
    const auto user = LoadUser();
    user->Data().CurrentLevelIndex.SetValue(3);
    user->Data().CurrentLevelNumber = 4;
    // The profile already holds a coins item with 0 after loading, so this merges into it and the
    // text below shows one entry with 150.0.
    user->AddItem(Coins(150), true, true);
    user->AddItem(std::make_shared<SkinItem>("knight", 0), true, true);
    user->Save();

    // The whole text is compared, so member order, indentation and number format are all fixed
    // here. SlotIndex comes last because SkinItem extends the field table of Item, and "$type"
    // joins the two names given to RegisterItems. The equipped skin is written out in full a
    // second time.
    EXPECT_EQ(store.GetString(UserKey), R"({
  "CurrentTimeBonus": {
    "AddPercentes": 0.0,
    "EndTime": 0
  },
  "IsBonusTimeActive": {
    "Value": false,
    "HasValue": true
  },
  "CurrentLevelNumber": 4,
  "CurrentLevelIndex": {
    "Value": 3,
    "HasValue": true
  },
  "CurrentSubLevel": {
    "Value": 0,
    "HasValue": true
  },
  "AttemptsLevel": -1,
  "AttemptsCount": 0,
  "PlayTime": 0.0,
  "FirstBonusTimeReceived": false,
  "SoundEnabled": true,
  "VibrationEnabled": true,
  "Items": [
    {
      "$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Pinfray",
      "Id": "Coins",
      "IsEquipable": false,
      "ReactiveValue": {
        "Value": 150.0,
        "HasValue": true
      },
      "Value": 150.0
    },
    {
      "$type": "ProfileTests.SkinItem, PinfrayTests",
      "Id": "knight",
      "IsEquipable": true,
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0,
      "SlotIndex": 0
    }
  ],
  "EquippedItems": [
    {
      "$type": "ProfileTests.SkinItem, PinfrayTests",
      "Id": "knight",
      "IsEquipable": true,
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0,
      "SlotIndex": 0
    }
  ],
  "FailsCount": 0
})");
}

TEST_F(UserTest, AFirstStartStoresTheDefaultsAndAddsTheCoinsInMemory)
{
    const auto user = LoadUser();
    EXPECT_TRUE(user->JustCreate());
    // The defaults are stored before the coins item is added, so the text still has an empty list
    // while the profile in memory already has coins.
    EXPECT_THAT(store.GetString(UserKey), HasSubstr("\"Items\": []"));
    ASSERT_NE(user->GetItem<CoinsCurrency>(), nullptr);
    EXPECT_EQ(user->CoinsCount(), 0.0);
}

TEST_F(UserTest, ItemsMergeByIdAndTheCoinBalanceFollows)
{
    const auto user = LoadUser();
    std::vector<double> balances;
    // Subscribing delivers the current balance at once, which accounts for the leading 0.0 in the
    // expected list.
    user->CoinsCountReactive().Subscribe([&](const double& coins) { balances.push_back(coins); });

    user->SetCoinsCount(100);
    // The amount is added to the existing entry: 100 + 50 = 150, still one item.
    user->AddItem(Coins(50), true, true);
    EXPECT_EQ(user->GetItems<CoinsCurrency>().size(), 1u);
    EXPECT_EQ(user->CoinsCount(), 150.0);
    EXPECT_THAT(balances, ElementsAre(0.0, 100.0, 150.0));

    // Ids are unique across classes: a badge named "Coins" adds to the coins.
    auto badge = std::make_shared<BadgeItem>();
    badge->SetId("Coins");
    badge->SetValue(5);
    // On a merge AddItem returns the entry already in the inventory, not the badge passed in: 150
    // + 5 = 155.
    EXPECT_EQ(user->AddItem(badge, true, true), user->GetItem("Coins"));
    EXPECT_EQ(user->CoinsCount(), 155.0);

    // A separate coins item only carries the amount to take off: 155 - 200 = -45.
    user->DecreaseItem(*Coins(200));
    EXPECT_EQ(user->CoinsCount(), -45.0) << "no lower bound";
}

TEST_F(UserTest, LookupsByClassMatchTheExactClassOnly)
{
    const auto user = LoadUser();
    user->AddItem(std::make_shared<SkinItem>("plain", -1), false, false);
    // GoldenSkinItem derives from SkinItem, so a lookup that accepted subclasses would return two
    // skins below instead of one.
    auto golden = std::make_shared<GoldenSkinItem>();
    golden->SetId("golden");
    user->AddItem(golden, false, false);

    ASSERT_EQ(user->GetItems<SkinItem>().size(), 1u);
    EXPECT_EQ(user->GetItem<SkinItem>()->Id(), "plain");
    EXPECT_EQ(user->GetItem<GoldenSkinItem>(), golden);
    EXPECT_EQ(user->GetItem("missing"), nullptr);
}

TEST_F(UserTest, EquippingASkinReplacesTheOneOfTheSameClass)
{
    const auto user = LoadUser();
    const auto knight = user->AddItem(std::make_shared<SkinItem>("knight", 0), true, true);
    const auto ninja = user->AddItem(std::make_shared<SkinItem>("ninja", 1), false, false);
    // Handlers are attached after both skins are added, so equipping the knight is not in the
    // journal. The change handler also reads the replaced item, which exists because the knight is
    // already equipped.
    user->EventItemUnequiped.Add([&](const User::ItemPtr& item) { journal.push_back("unequiped " + item->Id().value()); });
    user->EventItemEquiped.Add([&](const User::ItemPtr& item) { journal.push_back("equiped " + item->Id().value()); });
    user->EventEquipedItemChanged.Add([&](const User::ItemPtr& replaced, const User::ItemPtr& item) {
        journal.push_back("changed " + replaced->Id().value() + " to " + item->Id().value());
    });

    user->EquipItem("ninja", true);
    EXPECT_THAT(journal, ElementsAre("unequiped knight", "equiped ninja", "changed knight to ninja"));
    EXPECT_TRUE(user->IsEquippedItem(*ninja));
    EXPECT_FALSE(user->IsEquippedItem(*knight));
    // Within one session the equipped entry is the inventory object itself; it becomes a separate
    // copy only through saving and loading.
    EXPECT_EQ(user->GetEquippedItem<SkinItem>(), ninja);

    journal.clear();
    // A blank id, an unknown id and a null item are each ignored: no event fires and the ninja
    // stays equipped.
    user->EquipItem("  ", true);
    user->EquipItem("nobody", true);
    user->EquipItem(User::ItemPtr{}, true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(user->Data().EquippedItems().size(), 1u);
}

TEST_F(UserTest, AttemptsCountPerLevelAndAreSaved)
{
    const auto user = LoadUser();
    user->Data().CurrentLevelIndex.SetValue(3);
    user->IncAttemptsCount();
    // A new level index restarts the count: the one attempt at level 3 is dropped, and two
    // attempts at level 4 give 2.
    user->Data().CurrentLevelIndex.SetValue(4);
    user->IncAttemptsCount();
    user->IncAttemptsCount();
    EXPECT_EQ(user->Data().AttemptsLevel, 4);
    EXPECT_EQ(user->Data().AttemptsCount, 2);
    // No Save call precedes this, so IncAttemptsCount must store the profile itself.
    EXPECT_THAT(store.GetString(UserKey), HasSubstr("\"AttemptsCount\": 2"));
}

TEST_F(UserTest, ReadingTakesTheAmountOverItsMirrorAndIgnoresWhatIsOnlyWritten)
{
    // The two coin amounts differ on purpose: "Value" (900) must win over "ReactiveValue" (10).
    // FailsCount is written on save but not read back, so the 7 has to load as 0. The crystals
    // entry has no id.
    store.SetString(UserKey, R"({
  "FailsCount": 7,
  "EquippedItems": [{"$type": "ProfileTests.SkinItem, PinfrayTests", "Id": "knight"}],
  "Items": [
    {"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Pinfray", "Id": "Coins",
     "ReactiveValue": {"Value": 10.0, "HasValue": true}, "Value": 900.0},
    {"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency, Pinfray", "Value": 2.0}
  ]
})");
    const auto user = LoadUser();
    EXPECT_EQ(user->Data().FailsCount(), 0);
    EXPECT_EQ(user->CoinsCount(), 900.0);
    EXPECT_EQ(user->CoinsCountReactive().Value(), 900.0);
    ASSERT_NE(user->GetItem<CrystalsCurrency>(), nullptr);
    EXPECT_FALSE(user->GetItem<CrystalsCurrency>()->Id().has_value());
    ASSERT_EQ(user->Data().EquippedItems().size(), 1u);
    EXPECT_EQ(user->GetItem("knight"), nullptr) << "equipped entries are copies, not inventory entries";
}

TEST_F(UserTest, AProfileWithoutItemsGainsTheCoinsItem)
{
    store.SetString(UserKey, R"({"CurrentLevelNumber": 8})");
    const auto user = LoadUser();
    EXPECT_EQ(user->Data().CurrentLevelNumber, 8);
    // The coins item is added on loading an existing profile too, not just on a first start.
    ASSERT_EQ(user->Data().Items().size(), 1u);
    EXPECT_EQ(user->CoinsCount(), 0.0);
}

TEST_F(UserTest, AnItemOfAnUnknownClassIsSkippedAndTheStoredTextKept)
{
    // Entries 1 and 2 are unusable, one for its unregistered type and one for a text value where a
    // number belongs. Entries 0 and 3 must still load, so a bad item does not end the reading of
    // the list.
    const std::string stored = R"({
  "CurrentLevelNumber": 6,
  "Items": [
    {"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Pinfray", "Id": "Coins", "Value": 40.0},
    {"$type": "Later.Features.PetItem, Pinfray", "Id": "dog", "Value": 1.0},
    {"$type": "ProfileTests.SkinItem, PinfrayTests", "Id": "knight", "Value": "one"},
    {"$type": "ProfileTests.SkinItem, PinfrayTests", "Id": "ninja", "Value": 1.0}
  ]
})";
    store.SetString(UserKey, stored);
    const auto user = LoadUser();

    EXPECT_FALSE(user->JustCreate());
    EXPECT_EQ(user->Data().CurrentLevelNumber, 6);
    EXPECT_EQ(user->CoinsCount(), 40.0);
    EXPECT_NE(user->GetItem("ninja"), nullptr);
    EXPECT_EQ(user->Data().Items().size(), 2u);
    // The list must match exactly, so any further error would fail the test. Each message gives
    // the item's position in the stored array, then the path inside that item.
    EXPECT_THAT(log.Messages(Level::Error),
        ElementsAre("Skipped the item at '/Items/1': JSON value at '/$type': type 'Later.Features.PetItem, Pinfray' is not registered",
            "Skipped the item at '/Items/2': JSON value at '/Value': expected a number, found \"one\""));
    EXPECT_TRUE(log.Contains(Level::Warning, "The stored text is kept under 'Modules.Core.Modules.Scripts.Model.User.User.corrupt'."));
    EXPECT_EQ(store.GetString(std::string(UserKey) + ".corrupt"), stored);
}

// A counter out of range would overflow the level arithmetic (index + 1) or show "level -4":
// it is clamped, logged, and the text kept aside; the other members still load.
TEST_F(UserTest, StoredCountersOutOfRangeAreClampedAndTheTextKept)
{
    // Each case puts one counter outside its range and names the limit it should land on. The
    // index limit 999'999 plus 1 equals the level number limit 1'000'000, and AttemptsLevel may go
    // down to -1, its default.
    const struct {
        const char* member;
        const char* stored;
        int loaded;
    } cases[] = {
        {"CurrentLevelIndex", R"({"Value": 2147483647})", 999'999},
        {"CurrentLevelIndex", R"({"Value": -4})", 0},
        {"CurrentSubLevel", R"({"Value": -1})", 0},
        {"CurrentLevelNumber", "0", 1},
        {"CurrentLevelNumber", "2147483647", 1'000'000},
        {"AttemptsLevel", "-2147483648", -1},
        {"AttemptsCount", "2147483647", 999'999'999},
    };
    for (const auto& counter : cases) {
        SCOPED_TRACE(std::string(counter.member) + " " + counter.stored);
        // The log and the kept copy are cleared for each case; otherwise results of the previous
        // one could satisfy the checks.
        log.Clear();
        // Doubled braces are literal braces in a format string, giving for example {"PlayTime":
        // 12.5, "AttemptsCount": 2147483647}.
        const std::string stored = fmt::format(R"({{"PlayTime": 12.5, "{}": {}}})", counter.member, counter.stored);
        store.SetString(UserKey, stored);
        store.DeleteKey(std::string(UserKey) + ".corrupt");
        const auto user = LoadUser();
        const UserModel& profile = user->Data();
        // Every counter is collected by its stored name, so the case's member name can pick the
        // one to compare.
        const std::map<std::string, int> loaded = {{"CurrentLevelIndex", profile.CurrentLevelIndex.Value()},
            {"CurrentSubLevel", profile.CurrentSubLevel.Value()}, {"CurrentLevelNumber", profile.CurrentLevelNumber},
            {"AttemptsLevel", profile.AttemptsLevel}, {"AttemptsCount", profile.AttemptsCount}};
        EXPECT_EQ(loaded.at(counter.member), counter.loaded);
        EXPECT_EQ(profile.PlayTime, 12.5f);
        EXPECT_TRUE(log.Contains(Level::Warning, fmt::format("JSON value at '/{}': ", counter.member)));
        EXPECT_TRUE(log.Contains(Level::Warning, "The stored text is kept under 'Modules.Core.Modules.Scripts.Model.User.User.corrupt'."));
        EXPECT_EQ(store.GetString(std::string(UserKey) + ".corrupt"), stored);
    }
}

// Another program may leave a value of another kind under the profile's key: counted as
// "nothing stored", it would be replaced by defaults with no trace.
TEST_F(UserTest, AProfileStoredAsAnIntegerIsKeptAsideNotOverwrittenInSilence)
{
    store.SetInt(UserKey, 42);
    const auto user = LoadUser();
    // The profile holds defaults but does not count as newly created, because something was stored
    // under its key.
    EXPECT_FALSE(user->JustCreate());
    EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 0);
    EXPECT_TRUE(log.Contains(Level::Error, "the stored value is an integer, not text"));
    EXPECT_EQ(store.GetString(std::string(UserKey) + ".corrupt"), "42");
}

TEST_F(UserTest, TheBonusMultipliesOnlyWhileItLastsAndItsStateFollowsTheClock)
{
    // A fixed start time makes the bonus's end independent of the machine's clock.
    engine.WallClock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1});
    const auto user = LoadUser();
    UserModel& profile = user->Data();
    EXPECT_EQ(profile.GetBonusMultiplier(), 1.0f);
    EXPECT_EQ(profile.GetTotalBonusTime(10.0f), 10.0f);

    // 150 percent for 2 seconds: the multiplier is 150 / 100 = 1.5, and a time of 10 earns 10 *
    // 1.5 - 10 = 5 extra.
    profile.SetBonusTime(150.0f, 2.0f);
    EXPECT_TRUE(profile.FirstBonusTimeReceived);
    EXPECT_TRUE(profile.IsBonusTimeActive().Value());
    EXPECT_EQ(profile.GetBonusMultiplier(), 1.5f);
    EXPECT_EQ(profile.GetBonusTime(10.0f), 5.0f);
    EXPECT_EQ(profile.GetBonusTimeLeft(), std::chrono::seconds(2));

    // At 60 frames a second this allows up to 4 seconds for the 2 second bonus to end.
    EXPECT_TRUE(engine.StepUntil([&] { return !profile.IsBonusTimeActive().Value(); }, 4 * 60));
    EXPECT_EQ(profile.GetBonusMultiplier(), 1.0f);
    EXPECT_EQ(profile.GetBonusTimeLeft(), UserModel::Ticks::zero());

    // A stored end in the past is not active after a load.
    user->Save();
    // Load replaces the record, so the checks below call Data() again instead of using the profile
    // reference taken earlier.
    user->Load();
    EXPECT_FALSE(user->Data().IsBonusTimeActive().Value());
    EXPECT_EQ(user->Data().GetBonusMultiplier(), 1.0f);
}

// The dropped record's timer must not tick into freed memory (the sanitizer build would tell).
TEST_F(UserTest, ABonusTimerEndsWithItsRecord)
{
    const auto user = LoadUser();
    user->Data().SetBonusTime(200.0f, 60.0f);
    user->Save();
    user->Load();
    // Three seconds of frames give a leftover timer of the old record the chance to tick, while
    // the reloaded 60 second bonus is still running.
    engine.StepFrames(3 * 60);
    EXPECT_TRUE(user->Data().IsBonusTimeActive().Value());
}

} // namespace
