/*
 * Checks how a level's weapon offer turns into a weapon set: a fixed set, the set worn in a slot,
 * or a random one. Resolve dresses the user, builds a config for the way of choosing and asks the
 * offer for its set. The offers share state through the game data: sets shown in a row are
 * excluded from the random draw, and the last random set is remembered. The order of calls within
 * a row therefore matters, and tests reset the exclusions themselves. The last test reads offers
 * from a level template.
 */
#include "../../ui/weapons/WeaponChoiceFixture.h"

#include "game/flow/controllers/LevelWeaponSetItem.h"

#include "engine/assets/Template.h"

#include <gmock/gmock.h>

#include <optional>
#include <utility>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Game::testing {
namespace {

// A hidden offer has no config; "none" lets it be compared in the same string tables as the ids.
std::string IdOf(const WeaponSetShopItemConfig* config)
{
    return config ? config->Id : "none";
}

class LevelWeaponSetItemTest : public WeaponChoiceFixture {
protected:
    LevelWeaponSetItemTest() { Start(); }

    // The slot offer under the way of choosing ("B" or "A"), the profile wearing the sets given.
    std::string Resolve(const std::string& way, const std::vector<std::pair<std::string, int>>& owned, LevelWeaponSetItem& offer,
        bool useRandom = true)
    {
        // Sets left from an earlier Resolve would still be worn, so they go before the new ones
        // are added. Items of other kinds stay, and so do the exclusions in the game data.
        std::erase_if(user->Data().Items(), [](const auto& item) { return dynamic_cast<WeaponSetItem*>(item.get()) != nullptr; });
        for (const auto& [name, slot] : owned) Own(name, slot);
        // "A" is stored as 1 and any other text as 0, so a mistyped way silently tests "B".
        auto wayConfig = Read<GameConfig>({{"m_wayChoosingWeapons", way == "A" ? 1 : 0}});
        return IdOf(offer.GetConfig(*user, *rewards, album.get(), *wayConfig, useRandom, *gameData));
    }

    static LevelWeaponSetItem Slot(int slot)
    {
        LevelWeaponSetItem offer;
        offer.WeaponSlotIndex = slot;
        return offer;
    }
};

TEST_F(LevelWeaponSetItemTest, AnOfferResolvesToItsFixedSetOrTheSetWornInItsSlot)
{
    // No set is worn in the case that uses this offer, so slot 1 would give "none"; getting Set_D
    // proves that IsSpecific wins over the slot.
    LevelWeaponSetItem fixed;
    fixed.IsSpecific = true;
    fixed.WeaponSetShopItemConfig = Read<WeaponSetShopItemConfig>(SetConfig("D"));
    fixed.WeaponSlotIndex = 1;

    struct Case {
        const char* what;
        std::string way;
        std::vector<std::pair<std::string, int>> owned;
        LevelWeaponSetItem offer;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a fixed offer, whatever is worn", "B", {}, fixed, "Set_D"},
        {"slot 0 of two", "B", {{"A", 0}, {"B", 1}}, Slot(0), "Set_A"},
        {"slot 1 of two", "B", {{"B", 1}, {"A", 0}}, Slot(1), "Set_B"},
        {"slot 1 with one set worn: the button hides", "B", {{"A", 0}}, Slot(1), "none"},
        {"slot 0 empty, the set worn in slot 1 stands in", "B", {{"B", 1}}, Slot(0), "Set_B"},
        {"an owned set out of use is no offer", "B", {{"A", -1}}, Slot(0), "none"},
        {"random variant, slot 0 is the worn set", "A", {{"A", 0}}, Slot(0), "Set_A"},
        {"random variant with nothing worn", "A", {}, Slot(1), "none"},
        {"random variant, slot 2 is beyond the random one", "A", {{"A", 0}}, Slot(2), "none"},
    };
    for (const Case& c : cases) {
        // A set shown in one case would otherwise remain excluded in the next and spoil the
        // comparison of `kept`.
        gameData->Data().ExceptionInRandomItemId.clear();
        // Resolve takes the offer by non-const reference and the table is const, so each case
        // works on a copy.
        LevelWeaponSetItem offer = c.offer;
        EXPECT_EQ(Resolve(c.way, c.owned, offer), c.expected) << c.what;
        // What a slot offer shows is kept from the random offer of the same row.
        const bool shownBySlot = c.expected != "none" && !c.offer.IsSpecific;
        // For example, slot 0 with A worn leaves {"Set_A"}, while the fixed Set_D leaves the list
        // empty although it is shown.
        const std::vector<std::string> kept = shownBySlot ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(gameData->Data().ExceptionInRandomItemId, kept) << c.what;
    }
    // Looks in the stored text rather than the live model, so it fails if the list is changed but
    // never saved.
    EXPECT_NE(store.GetString("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel").find("Set_A"), std::string::npos)
        << "the exclusions are saved";
}

TEST_F(LevelWeaponSetItemTest, TheRandomOfferDiffersFromTheRowAndTheLastRandomSetAndKeepsWhatItDrew)
{
    // The slot offer has to resolve first: that is what puts Set_A among the exclusions the random
    // draw respects.
    LevelWeaponSetItem worn = Slot(0);
    EXPECT_EQ(Resolve("A", {{"A", 0}}, worn), "Set_A");
    LevelWeaponSetItem random = Slot(1);
    // Starts empty, so the first draw has nothing to differ from and passes the comparison
    // whatever it gives.
    std::optional<std::string> previous;
    // A single draw could differ from the last one by luck; twelve in a row make a missing rule
    // hard to overlook.
    for (int draw = 0; draw < 12; ++draw) {
        const std::string drawn = Resolve("A", {{"A", 0}}, random);
        EXPECT_NE(drawn, "Set_A") << "the worn set is already in the row";
        EXPECT_NE(std::optional<std::string>(drawn), previous) << "draw " << draw;
        EXPECT_EQ(gameData->Data().LastRandomItem, drawn);
        EXPECT_EQ(Resolve("A", {{"A", 0}}, random, false), drawn) << "without a new draw, the set shown";
        previous = drawn;
        // A new sub-level forgets the row, not the last random set.
        gameData->Data().ExceptionInRandomItemId = {"Set_A"};
    }
}

TEST_F(LevelWeaponSetItemTest, AnAlbumWithEveryOrOneSetExcludedDrawsNoneOrThatOne)
{
    gameData->Data().ExceptionInRandomItemId = {"Set_A", "Set_B", "Set_C", "Set_D"};
    EXPECT_EQ(LevelWeaponSetItem::GeneratorRandom(*rewards, album.get(), *gameData), nullptr) << "no endless redraw";
    EXPECT_EQ(LevelWeaponSetItem::GeneratorRandom(*rewards, nullptr, *gameData), nullptr);
    // Resolve does not clear the exclusions, so all four ids set above still apply to this draw.
    LevelWeaponSetItem random = Slot(1);
    EXPECT_EQ(Resolve("A", {{"A", 0}}, random), "none") << "so the random button hides";

    // With one candidate left the draw may repeat it: Set_B has to come back all five times.
    gameData->Data().ExceptionInRandomItemId = {"Set_A", "Set_C", "Set_D"};
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(IdOf(LevelWeaponSetItem::GeneratorRandom(*rewards, album.get(), *gameData)), "Set_B");

    // An album entry the catalogue does not know is never drawn.
    auto stray = Read<Orvex::Modules::Shop::Configs::AlbumItemsConfig>(Album({"Unknown"}));
    // With nothing excluded, a null result can only come from the entry being unknown.
    gameData->Data().ExceptionInRandomItemId.clear();
    EXPECT_EQ(LevelWeaponSetItem::GeneratorRandom(*rewards, stray.get(), *gameData), nullptr);
}

TEST_F(LevelWeaponSetItemTest, ALevelTemplateAuthorsItsOffers)
{
    std::string error;
    const auto level = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "fight", "components": [{"$type": "Game.CustomLevelInfo, Pinfray",
        "m_levelWeaponSetItems": [{"IsSpecific": true, "WeaponSetShopItemConfig": {"$type": "Game.WeaponSetShopItemConfig, Pinfray", "Id": "Set_C"},
                                   "Order": 1, "IsAd": true},
                                  {"WeaponSlotIndex": 1, "UseRandomAnimation": false}]}]})"),
        nullptr, error);
    ASSERT_NE(level, nullptr) << error;
    auto& offers = level->Instantiate()->GetComponent<CustomLevelInfo>()->LevelWeaponSetItems();
    ASSERT_EQ(offers.size(), 2u);
    // The fields left out of the JSON show their defaults: here slot 0 and UseRandomAnimation
    // true, in the second offer IsSpecific false, Order 0 and IsAd false.
    EXPECT_EQ(offers[0].ToString(), "[LevelWeaponSetItem IsSpecific=True Order=1 IsAd=True WeaponSlotIndex=0 UseRandomAnimation=True]");
    EXPECT_EQ(IdOf(offers[0].WeaponSetShopItemConfig.get()), "Set_C");
    EXPECT_EQ(offers[1].ToString(), "[LevelWeaponSetItem IsSpecific=False Order=0 IsAd=False WeaponSlotIndex=1 UseRandomAnimation=False]");
}

} // namespace
} // namespace Game::testing
