/*
 * Drives the menu's zone strip from its shipped panel and reads the result back from the scene
 * objects: cell texts, active backgrounds, sprites and tints. Open prepares catalogue, zones and
 * player level before it creates the strip, and later changes to that data are followed by an
 * explicit ShowWidget. Level indices count from 0 while the cells show numbers from 1, so index 40
 * appears as 41.
 */
#include "LevelZonesFixture.h"

#include "game/ui/zones/ZonesWidget.h"
#include "game/ui/zones/ZonesWidgetLevelCell.h"
#include "game/ui/zones/ZonesWidgetZoneCell.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GlmExpect.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace Game::UI::testing {
namespace {

// The shipped zone strip of the menu, over zones of 10 and 15 levels and an endless one.
class ZonesWidgetTest : public LevelZonesTest {
protected:
    void Open(int levelIndex, const nlohmann::ordered_json& flags = nlohmann::ordered_json::array())
    {
        // Catalogue, zones and level have to be in place before the strip is made, since nothing
        // here calls ShowWidget and the frames below already show them. The catalogue has five
        // levels, fewer than the zones, so higher levels have to reuse its ids.
        Catalogue({1, 1, 1, 1, 1});
        Zones(TenFifteenEndless(), flags);
        SetLevel(levelIndex);
        strip = InstantiatePart("panels/MenuPanel.json", "Zones");
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(strip, nullptr);
        engine.StepFrames(5); // icons and labels load
    }

    // Cells are found by name, Level0 to Level6, and a missing one would be dereferenced as null,
    // so these helpers depend on the panel's child names.
    engine::Transform& Cell(int i) const { return *strip->GetTransform().Find("Levels")->Find(fmt::format("Level{}", i)); }
    const engine::Image& Part(int cell, const char* part) const { return *Cell(cell).Find(part)->GetComponent<engine::Image>(); }

    // Each level cell: its text, and which background is on ("<", "*" current, ">"); "-" off.
    std::vector<std::string> Cells() const
    {
        std::vector<std::string> shown;
        for (int i = 0; i < 7; ++i) {
            if (!Cell(i).GetSceneObject().ActiveSelf()) {
                shown.push_back("-");
                continue;
            }
            // The backgrounds are asked in order, and \">\" is what remains when neither PrevBg
            // nor CurrentBg is on; NextBg itself isn't looked at.
            const char* stage = Part(i, "PrevBg").GetSceneObject().ActiveSelf() ? "<" : Part(i, "CurrentBg").GetSceneObject().ActiveSelf() ? "*" : ">";
            shown.push_back(Cell(i).Find("Number")->GetComponent<engine::Text>()->GetText() + stage);
        }
        return shown;
    }

    std::string Sprite(const engine::Image& image) const
    {
        // \"off\" means the image's object is inactive, while \"none\" means it is active but has
        // no sprite, so a failed icon load can't pass for a hidden one.
        if (!image.GetSceneObject().ActiveSelf()) return "off";
        return image.GetSprite() ? image.GetSprite()->name : "none";
    }

    // Null until Open has run; the object lives in the engine's scenes, which the fixture's
    // destructor clears.
    engine::SceneObject* strip = nullptr;
};

TEST_F(ZonesWidgetTest, ShowsAWindowOfTheZonesLevelsTintedWithTheZoneAndTheCurrentAndNextZone)
{
    Open(40);
    // The current level sits in the middle cell with two numbers on each side, and both outer
    // cells become \"...\" because the zone goes on in both directions.
    EXPECT_THAT(Cells(), ElementsAre("...<", "39<", "40<", "41*", "42>", "43>", "...>")) << "the endless zone spans 25 to 74";
    EXPECT_FLOAT_EQ(TintRed(Part(0, "PrevBg")), 0.3f) << "a '...' cell takes its neighbour's look";
    EXPECT_FLOAT_EQ(TintRed(Part(3, "CurrentBg")), 0.3f);
    EXPECT_FLOAT_EQ(TintRed(Part(4, "NextBg")), -1.0f) << "levels ahead stay untinted";

    const engine::Transform& current = *strip->GetTransform().Find("CurrentZone");
    const engine::Transform& next = *strip->GetTransform().Find("NextZone");
    EXPECT_FLOAT_EQ(TintRed(*current.Find("Background")->GetComponent<engine::Image>()), 0.3f);
    // The reds 0.1, 0.2 and 0.3 belong to the three zones in order, so 0.1 identifies the first.
    EXPECT_FLOAT_EQ(TintRed(*next.Find("Background")->GetComponent<engine::Image>()), 0.1f) << "after the last zone comes the first";
    EXPECT_EQ(Sprite(*current.Find("Icon")->GetComponent<engine::Image>()), "zone_red_prev");
    EXPECT_EQ(Sprite(*next.Find("Icon")->GetComponent<engine::Image>()), "zone_green_next");
    EXPECT_EQ(current.Find("Icon")->GetComponent<engine::RectTransform>()->SizeDelta(), glm::vec2(96, 96)) << "icons at their native size";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ZonesWidgetTest, TheZoneEndsTheWindowAndAShortZoneSwitchesSurplusCellsOff)
{
    Open(24);
    // Index 24 is the last of zone 10 to 24, so the window stops at number 25 and the current
    // level moves to the last cell; only the left side has more levels to stand for.
    EXPECT_THAT(Cells(), ElementsAre("...<", "20<", "21<", "22<", "23<", "24<", "25*"));

    Zones({Zone(3, 0.5f), Zone(5, 0.6f)});
    SetLevel(7);
    strip->GetComponent<ZonesWidget>()->ShowWidget(nullptr, true);
    // The second zone covers indices 3 to 7, numbers 4 to 8: five levels for seven cells, which
    // leaves two off and needs no \"...\".
    EXPECT_THAT(Cells(), ElementsAre("4<", "5<", "6<", "7<", "8*", "-", "-"));
    EXPECT_FLOAT_EQ(TintRed(Part(0, "PrevBg")), 0.6f);
}

TEST_F(ZonesWidgetTest, LabelsComeFromTheFirstEntryOfTheLevelsCatalogueIdInTheCellsListForItsStage)
{
    Open(2, {{{"LevelId", "L1"}, {"SpriteFlag", 0}}, {{"LevelId", "L3"}, {"SpriteFlag", 4}}, {{"LevelId", "L3"}, {"SpriteFlag", 0}}, {{"LevelId", "L5"}, {"SpriteFlag", 2}}});
    EXPECT_EQ(Sprite(Part(0, "Flag")), "flag_chest");
    // L2 has no entry in the list, so its label is switched off.
    EXPECT_EQ(Sprite(Part(1, "Flag")), "off");
    EXPECT_EQ(Sprite(Part(2, "Flag")), "off") << "the current level's label sits on its own image";
    // L3 is listed with 4 and then 0; the chest of value 0 would appear if the later entry won.
    EXPECT_EQ(Sprite(Part(2, "CurrentFlag")), "flag_skull");
    EXPECT_EQ(Sprite(Part(4, "Flag")), "flag_shield");
    EXPECT_EQ(Sprite(Part(5, "Flag")), "flag_chest") << "level 6, past the catalogue, repeats L1";
    EXPECT_EQ(Sprite(Part(6, "Flag")), "off");
}

TEST_F(ZonesWidgetTest, WithoutAZoneForThePlayersLevelEveryCellIsOff)
{
    Open(0);
    // The array is spelled out because a braced list with a single json element can be taken as a
    // copy of that element. Its one zone covers indices 0 to 2, so level 3 is just outside.
    Zones(nlohmann::ordered_json::array({Zone(3, 0.5f)}));
    SetLevel(3);
    strip->GetComponent<ZonesWidget>()->ShowWidget(nullptr, true);
    // The strip was opened with a valid zone first, so this show has to switch cells off that were
    // on.
    EXPECT_THAT(Cells(), ElementsAre("-", "-", "-", "-", "-", "-", "-"));
    EXPECT_FALSE(strip->GetTransform().Find("CurrentZone")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(strip->GetTransform().Find("NextZone")->GetSceneObject().ActiveSelf());
    // One show reports the missing zone once, although both the current and the next zone depend
    // on it.
    EXPECT_THAT(Errors(), ElementsAre("ZonesConfig: GetZoneItem: result is NULL! lvlIndex=3"));

    // Without clearing, the first message would still be in the list compared below.
    log.Clear();
    Zones(nlohmann::ordered_json::array());
    strip->GetComponent<ZonesWidget>()->ShowWidget(nullptr, true);
    EXPECT_THAT(Cells(), ElementsAre("-", "-", "-", "-", "-", "-", "-"));
    EXPECT_THAT(Errors(), ElementsAre("ZonesConfig: GetZoneItem: m_zoneItems is NULL!"));
}

TEST_F(ZonesWidgetTest, ANewShowRestartsTheCurrentCellsBounceFromWhereItRests)
{
    Open(3);
    engine::Transform& background = *Cell(3).Find("CurrentBg");
    ASSERT_TRUE(background.GetSceneObject().ActiveSelf()) << ::testing::PrintToString(Cells());
    // Each show bounces it from where the template rests it, not from where a running bounce
    // has taken it.
    const glm::vec3 rest(0.0f);
    engine.StepFrames(20);
    // The background has to be clearly away from rest, or the checks after the next show would
    // pass without any reset.
    ASSERT_GT(glm::length(background.LocalPosition() - rest), 1.0f) << "bouncing";

    strip->GetComponent<ZonesWidget>()->ShowWidget(nullptr, true);
    // No frame runs between the show and this check, so the show itself has to put the background
    // back.
    engine::testing::ExpectNear(background.LocalPosition(), rest);
    engine.StepFrames(20);
    const glm::vec3 moved = background.LocalPosition();
    strip->GetComponent<ZonesWidget>()->ShowWidget(nullptr, true);
    engine::testing::ExpectNear(background.LocalPosition(), rest);
    engine.StepFrames(20);
    // Twenty frames after each of the two shows give the same place, which holds only if both
    // bounces start from the same point and the earlier one no longer acts on the background.
    engine::testing::ExpectNear(background.LocalPosition(), moved);
}

} // namespace
} // namespace Game::UI::testing
