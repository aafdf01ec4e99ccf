/*
 * Checks how a zone configuration maps level indices to zones, using zone and label lists that
 * each test reads in from JSON. A lookup returns a pointer into the configuration and also writes
 * that zone's level range, so the tests turn the answer into text and compare position and range
 * in one string. Remote text, missing zones, the player's scene name and the log text are checked
 * against the same shared object.
 */
#include "LevelZonesFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Game::UI::testing {
namespace {

using ZoneItem = ZonesConfig::ZoneItem;

class ZonesConfigTest : public LevelZonesTest {
protected:
    // "zone <position> <first>-<last>" of the answer; "none" without one.
    std::string Found(const ZoneItem* zone)
    {
        // A non-null zone has to be one that GetZoneByIndex hands out, because the loop below
        // stops only on that very pointer.
        if (!zone) return "none";
        // The range first: finding the position looks zones up by position, which writes ranges.
        const std::string range = fmt::format("{}-{}", zone->MinLevelIndex, zone->MaxLevelIndex);
        int position = 0;
        while (zones.GetZoneByIndex(position) != zone) ++position;
        return fmt::format("zone {} {}", position, range);
    }
    // This hides the fixture's free function Zone inside the tests, which is why they build zones
    // through the full Game::UI::testing::Zone.
    std::string Zone(int levelIndex) { return Found(zones.GetZoneItem(levelIndex)); }
};

TEST_F(ZonesConfigTest, FindsTheZoneOfALevelWithItsRangeAndAnEndlessZoneReachesPastTheAskedLevel)
{
    Zones(TenFifteenEndless());
    EXPECT_EQ(Zone(0), "zone 0 0-9");
    EXPECT_EQ(Zone(9), "zone 0 0-9");
    EXPECT_EQ(Zone(10), "zone 1 10-24");
    EXPECT_EQ(Zone(24), "zone 1 10-24");
    // The endless zone's end moves with the question: 25 + 34 = 59 here and 40 + 34 = 74 below, 34
    // being one less than the 35 levels of all zones.
    EXPECT_EQ(Zone(25), "zone 2 25-59");
    EXPECT_EQ(Zone(40), "zone 2 25-74") << "the zone strip's last level number is 75";
    EXPECT_EQ(zones.SumLevels(), 35) << "the endless zone counts its authored length";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ZonesConfigTest, TheZoneAfterTheLastIsTheFirst)
{
    Zones(TenFifteenEndless());
    EXPECT_EQ(Found(zones.GetNextZoneItem(3)), "zone 1 10-24");
    // Level 12 is in zone 1, so the endless zone is reached as a neighbour and shows its authored
    // 10 levels, 25 to 34.
    EXPECT_EQ(Found(zones.GetNextZoneItem(12)), "zone 2 25-34");
    EXPECT_EQ(Found(zones.GetNextZoneItem(40)), "zone 0 0-9");
    ZoneItem stranger;
    EXPECT_EQ(Found(zones.GetNextZoneItem(&stranger)), "zone 0 0-9") << "a zone not in the list";

    Zones(nlohmann::ordered_json::array());
    Read({{"m_lastZoneItem", Game::UI::testing::Zone(4, 0.9f)}}, zones);
    const ZoneItem* last = zones.GetNextZoneItem(&stranger);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->LevelsCount, 4) << "without zones the authored last zone answers";
}

TEST_F(ZonesConfigTest, ALevelOutsideEveryZoneGivesNoneWithTheErrorText)
{
    Zones(nlohmann::ordered_json::array());
    EXPECT_EQ(zones.GetZoneItem(0), nullptr);
    Zones({Game::UI::testing::Zone(3, 0.1f), Game::UI::testing::Zone(5, 0.2f)});
    // Zones of 3 and 5 levels cover indices 0 to 7, so 8 is the first one outside.
    EXPECT_EQ(zones.GetZoneItem(8), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("ZonesConfig: GetZoneItem: m_zoneItems is NULL!", "ZonesConfig: GetZoneItem: result is NULL! lvlIndex=8"));
}

TEST_F(ZonesConfigTest, ALevelListedTwiceForALabelUsesItsFirstEntry)
{
    Zones(TenFifteenEndless(), {{{"LevelId", "L2"}, {"SpriteFlag", 4}}, {{"LevelId", "L2"}, {"SpriteFlag", 0}}});
    ASSERT_NE(zones.FindZoneFlag("L2"), nullptr);
    // L2 is listed with 4 and then 0; Skull is the value 4.
    EXPECT_EQ(zones.FindZoneFlag("L2")->SpriteFlag, ZonesConfig::ZoneFlag::SpritesFlag::Skull);
    EXPECT_EQ(zones.FindZoneFlag("L3"), nullptr);
}

TEST_F(ZonesConfigTest, RemoteListsReplaceTheAuthoredOnesAndOtherTextKeepsThem)
{
    Zones(TenFifteenEndless(), {{{"LevelId", "L2"}, {"SpriteFlag", 1}}});
    EXPECT_FALSE(zones.SetJsonToConfig("group_of_levels", "true"));
    EXPECT_FALSE(zones.SetJsonToConfig("levels_with_special_label", "true"));
    EXPECT_FALSE(zones.SetJsonToConfig("group_of_levels", "[{\"LevelsCount\": "));
    EXPECT_FALSE(zones.SetJsonToConfig("group_of_levels", "null"));
    // After four refused texts both the zones and the label of L2 are still the authored ones.
    EXPECT_EQ(Zone(12), "zone 1 10-24");
    ASSERT_NE(zones.FindZoneFlag("L2"), nullptr);

    EXPECT_TRUE(zones.SetJsonToConfig("group_of_levels", R"([{"LevelsCount": 2}, {"IsEndless": true}])"));
    EXPECT_TRUE(zones.SetJsonToConfig("levels_with_special_label", R"([{"LevelId": "L5", "SpriteFlag": 3}])"));
    // The first zone now holds levels 0 and 1, so the endless one starts at 2.
    EXPECT_EQ(Zone(12), "zone 1 2-23");
    // The new list replaces the old one whole, so a label it doesn't name is gone.
    EXPECT_EQ(zones.FindZoneFlag("L2"), nullptr);
    ASSERT_NE(zones.FindZoneFlag("L5"), nullptr);
    EXPECT_EQ(zones.FindZoneFlag("L5")->SpriteFlag, ZonesConfig::ZoneFlag::SpritesFlag::Spikes);
}

TEST_F(ZonesConfigTest, TheEnvironmentSceneIsThatOfThePlayersZoneAndTheLogTextColoursTheGradient)
{
    Zones(TenFifteenEndless());
    container.Inject(zones);
    SetLevel(11);
    ASSERT_NE(zones.GetEnvironmentSceneName(), nullptr);
    // Level 11 lies in the 15-level zone, and the fixture names each scene after its zone's count.
    EXPECT_EQ(*zones.GetEnvironmentSceneName(), "Scene15");

    ZoneItem* zone = zones.GetZoneItem(11);
    // This zone's red is 0.2, and 0.2 * 255 = 51, which is 33 in hex.
    const std::string tinted = "<color=#330000FF>i</color>";
    std::string letters;
    for (int j = 0; j < 10; ++j) letters += tinted;
    EXPECT_EQ(zone->ToString(), "[ZoneItem LevelsCount=15 MinLevelIndex=10 MaxLevelIndex=24 CellBgGradient=" + letters + "]");
}

} // namespace
} // namespace Game::UI::testing
