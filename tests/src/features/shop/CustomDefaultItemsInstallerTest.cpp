/*
 * Runs CustomDefaultItemsInstaller inside a container and checks which default items it grants,
 * equips and puts in weapon slots. Each Run binds the user and game data over the key-value store
 * it is given, adds a small shop catalogue and starts the container; the results are then read
 * back as short strings. Two Runs over the fixture's one store act as two launches of the same
 * profile, so what the first one saved is what the second one finds. The first Run is closed in
 * its own block before the second begins.
 */
#include "../../game/ui/weapons/WeaponChoiceFixture.h"

#include "features/shop/CustomDefaultItemsInstaller.h"
#include "features/shop/configs/PersonSkinShopItemConfig.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Game::testing {
namespace {

// Builds one catalogue entry in its serialized form. ShopItem("WeaponSetShopItemConfig", "W",
// false) gets the $type "Game.WeaponSetShopItemConfig, Pinfray", and the ordered JSON keeps $type
// ahead of the other fields.
nlohmann::ordered_json ShopItem(const std::string& type, const std::string& id, bool isDefault)
{
    return {{"m_rewardConfig", {{"$type", "Game." + type + ", Pinfray"}, {"Id", id}, {"IsDefault", isDefault}}}};
}

// Starts of the application over one store, each with a fresh container: the default skins A
// and B, the plain skin C, the default weapon sets X, Y and Z and the plain set W.
class CustomDefaultItemsInstallerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    struct Run {
        explicit Run(engine::IKeyValueStore& store, int wayChoosingWeapons)
            : models(store)
        {
            // Skins and sets are interleaved on purpose: the expected inventories follow this
            // order, with the two entries that are not default, W and C, left out.
            nlohmann::ordered_json entries = {ShopItem("WeaponSetShopItemConfig", "W", false), ShopItem("PersonSkinShopItemConfig", "A", true),
                ShopItem("WeaponSetShopItemConfig", "X", true), ShopItem("PersonSkinShopItemConfig", "B", true),
                ShopItem("WeaponSetShopItemConfig", "Y", true), ShopItem("PersonSkinShopItemConfig", "C", false),
                ShopItem("WeaponSetShopItemConfig", "Z", true)};
            auto& container = models.container;
            model_testing::Common::DataModel<>::BindData<User>(container);
            model_testing::Common::DataModel<>::BindData<GameDataModel>(container);
            container.Bind<GameConfig>().FromInstance(Read<GameConfig>({{"m_wayChoosingWeapons", wayChoosingWeapons}}));
            // The extra pair of braces around each object makes an array of one, so the entries
            // sit in a single group of a single config.
            container.Bind<Orvex::Modules::Rewards::RewardsResourcesManager>().FromInstance(Read<Orvex::Modules::Rewards::RewardsResourcesManager>(
                {{"m_rewardsResourcesConfigs", {{{"m_rewardsResourcesGroups", {{{"m_rewardResourcesDatas", entries}}}}}}}}));
            // No test calls the installer itself. It is bound as an initializable and created
            // without being asked for, so Start is what runs it, and everything it reads has to be
            // bound before that.
            container.BindInterfacesAndSelfTo<CustomDefaultItemsInstaller, engine::IInitializable>().AsSingle().NonLazy();
            container.Start();
            user = container.Resolve<User>();
            gameData = container.Resolve<GameDataModel>();
        }

        // "id:value" of every skin, "id:value@slot" of every weapon set, in inventory order.
        std::vector<std::string> Inventory() const
        {
            std::vector<std::string> items;
            for (const auto& item : user->Data().Items()) {
                // The cast drops the decimals, so a value of 1.0 is written as "1".
                const std::string text = item->Id().value_or("?") + ":" + std::to_string(static_cast<int>(item->Value()));
                if (auto* set = dynamic_cast<const WeaponSetItem*>(item.get())) items.push_back(text + "@" + std::to_string(set->SlotIndex));
                else if (dynamic_cast<const PersonSkinItem*>(item.get())) items.push_back(text);
            }
            return items;
        }
        std::vector<std::string> Equipped() const
        {
            std::vector<std::string> ids;
            for (const auto& item : user->Data().EquippedItems()) ids.push_back(item->Id().value_or("?"));
            return ids;
        }

        model_testing::ModelContainer models;
        // Both pointers are null until the constructor has started the container, and Run never
        // deletes them.
        User* user = nullptr;
        GameDataModel* gameData = nullptr;
    };

    engine::Engine engine;
    engine::LogCapture log;
    // Outlives the Runs of one test, which makes it the saved profile, while the next test gets a
    // new fixture and so an empty store.
    engine::MemoryKeyValueStore store;
};

TEST_F(CustomDefaultItemsInstallerTest, AFreshProfileWearsTheFirstDefaultSkinAndFillsTheWeaponSlotsInCatalogueOrder)
{
    {
        Run first(store, 0);
        // X and Y take slots 0 and 1 in catalogue order. Both slots are then full, so Z is owned
        // but stays at -1, which means no slot.
        EXPECT_THAT(first.Inventory(), ElementsAre("A:1", "X:1@0", "B:1", "Y:1@1", "Z:1@-1"));
        // A and B are both default skins, but only the first in the catalogue is worn.
        EXPECT_THAT(first.Equipped(), ElementsAre("A"));
        EXPECT_THAT(first.gameData->Data().ShopItemsOrderPersonSkins, ElementsAre("A", "B"));
        EXPECT_THAT(first.gameData->Data().ShopItemsOrderWeaponSets, ElementsAre("X", "Y", "Z"));
    }
    // Saved, so a later start finds them, and grants nothing again.
    Run second(store, 0);
    // The values are still 1 and no entry appears twice, so the second start added nothing.
    EXPECT_THAT(second.Inventory(), ElementsAre("A:1", "X:1@0", "B:1", "Y:1@1", "Z:1@-1"));
    EXPECT_THAT(second.Equipped(), ElementsAre("A"));
    EXPECT_THAT(second.gameData->Data().ShopItemsOrderWeaponSets, ElementsAre("X", "Y", "Z"));
    EXPECT_THAT(log.Messages(engine::Log::Level::Error), IsEmpty());
}

TEST_F(CustomDefaultItemsInstallerTest, ALaterStartKeepsThePlayersChoicesAndOnlyCompletesTheDisplayOrders)
{
    {
        Run first(store, 0);
        first.user->EquipItem("B", true);
        // Moves Z into the first slot and empties the others, a layout the installer would not
        // produce by itself, so a reset to the defaults would show.
        for (const auto& set : first.user->GetItems<WeaponSetItem>()) set->SlotIndex = set->Id() == "Z" ? 0 : -1;
        first.user->AddItem(Read<PersonSkinShopItemConfig>({{"Id", "C"}})->GetRewardItem(), false, false);
        // Emptying the saved order makes the next start rebuild it from what the player owns.
        first.gameData->Data().ShopItemsOrderPersonSkins.clear();
        // User and game data are separate models and are saved one by one; an unsaved change would
        // be lost with this Run.
        first.user->Save();
        first.gameData->Save();
    }
    Run second(store, 0);
    EXPECT_THAT(second.Inventory(), ElementsAre("A:1", "X:1@-1", "B:1", "Y:1@-1", "Z:1@0", "C:1"));
    EXPECT_THAT(second.Equipped(), ElementsAre("B"));
    // C is listed although it is not a default item, because the order covers the owned skins.
    EXPECT_THAT(second.gameData->Data().ShopItemsOrderPersonSkins, ElementsAre("A", "B", "C")) << "owned skins in catalogue order";
}

TEST_F(CustomDefaultItemsInstallerTest, WithOneWeaponSlotOnlyTheFirstDefaultSetIsInUse)
{
    Run run(store, 1);
    // With the setting at 1 there is one slot: X takes it, and Y, which had slot 1 in the first
    // test, now stays at -1 like Z.
    EXPECT_THAT(run.Inventory(), ElementsAre("A:1", "X:1@0", "B:1", "Y:1@-1", "Z:1@-1"));
}

} // namespace
} // namespace Game::testing
