/*
 * Runs the sub-level strip from its panel file and checks cell texts, animator states, zone tints
 * and logged zone errors. Open sets the catalogue, zones and player level before it creates the
 * strip, which lays itself out from them on its first frame. StartSubLevel then moves the player
 * and enters the state the strip listens to, and Cells turns the result into short strings. The
 * last test builds a separate level label from an inline template.
 */
#include "../zones/LevelZonesFixture.h"

#include "game/ui/sublevels/LevelWidget.h"
#include "game/ui/sublevels/SublevelsWidget.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace Game::UI::testing {
namespace {

// The shipped sub-level strip of the fight HUD: five cells, over zones of 10 and 15 levels and
// an endless one.
class SublevelsWidgetTest : public LevelZonesTest {
protected:
    // A catalogue entry is the number of sub-levels of one level. levelIndex and subLevel count
    // from zero while the strip counts from one: index 12 reads "13", and sub-level 1 is the cell
    // "2".
    void Open(const std::vector<int>& catalogue, int levelIndex, int subLevel, const nlohmann::ordered_json& zoneItems = TenFifteenEndless())
    {
        Catalogue(catalogue);
        Zones(zoneItems);
        SetLevel(levelIndex, subLevel);
        strip = InstantiatePart("panels/GamePanel.json", "Sublevels");
        ASSERT_NE(strip, nullptr);
        widget = strip->GetComponent<SublevelsWidget>();
        engine.StepFrames(2); // the strip shows itself at its first frame, the cells' animators follow
    }

    // A new sub-level starts, as the loop announces it.
    void StartSubLevel(int levelIndex, int subLevel)
    {
        // The level is set before the state is entered, so the strip finds the new sub-level when
        // it handles the announcement.
        SetLevel(levelIndex, subLevel);
        hub.OnStateEnter(subLevelStart);
    }

    engine::Transform& Cell(int i) const { return *strip->GetTransform().Find("Cells")->Find(fmt::format("Cell{}", i)); }
    const engine::Image& Part(int cell, const char* part) const { return *Cell(cell).Find(part)->GetComponent<engine::Image>(); }
    std::string Text(const char* child) const { return strip->GetTransform().Find(child)->GetComponent<engine::Text>()->GetText(); }

    // Each cell: its text and its animator's state ("<" finished, "*" current, ">" ahead, "!" completing); "-" off.
    std::vector<std::string> Cells() const
    {
        std::vector<std::string> shown;
        for (int i = 0; i < 5; ++i) {
            if (!Cell(i).GetSceneObject().ActiveSelf()) {
                shown.push_back("-");
                continue;
            }
            const auto state = Cell(i).GetComponent<engine::Animator>()->GetCurrentStateInfo(0);
            // A state with none of the three names falls through to ">", so that mark does not
            // prove which state the animator is in.
            const char* mark = state.IsName("completed") ? "!" : state.IsName("finished") ? "<" : state.IsName("current") ? "*" : ">";
            shown.push_back(Cell(i).Find("Number")->GetComponent<engine::Text>()->GetText() + mark);
        }
        return shown;
    }

    // Counts 60 frames to the second; the added half rounds to the nearest frame, so 0.4 s is 24
    // steps and 0.2 s is 12.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::SceneObject* strip = nullptr;
    SublevelsWidget* widget = nullptr;
};

TEST_F(SublevelsWidgetTest, ShowsTheLevelNumbersAndOneCellPerSubLevelTintedWithTheZoneOfTheLevel)
{
    Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, 12, 1);
    EXPECT_EQ(Text("CurrentLevel"), "13");
    EXPECT_EQ(Text("NextLevel"), "14");
    EXPECT_THAT(Cells(), ElementsAre("1<", "2*", "3>", "-", "-"));
    EXPECT_FLOAT_EQ(TintRed(Part(0, "PrevBg")), 0.2f) << "level index 12 is in the second zone";
    EXPECT_FLOAT_EQ(TintRed(Part(1, "CurrentBg")), 0.2f);
    // TintRed gives -1 for a picture without a tint, as the cell ahead has here.
    EXPECT_FLOAT_EQ(TintRed(Part(2, "NextBg")), -1.0f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SublevelsWidgetTest, OnlyAnAdvanceAnimatesTheCellOfTheSubLevelJustFinishedHalfASecondLater)
{
    // Nine sub-levels do not fit five cells, so the last cell turns into dots. At the fourth
    // sub-level the window slides, and the finished third one moves to the second cell.
    Open({1, 1, 1, 1, 9}, 4, 2);
    EXPECT_EQ(Text("CurrentLevel"), "5");
    EXPECT_EQ(Text("NextLevel"), "6");
    StepSeconds(1.0f);
    EXPECT_THAT(Cells(), ElementsAre("1<", "2<", "3*", "4>", "...>")) << "the first layout never animates";

    StartSubLevel(4, 3);
    // The checks fall at 0.4 s and 0.6 s after the start, one on either side of the half-second
    // delay.
    StepSeconds(0.4f);
    EXPECT_THAT(Cells(), ElementsAre("...<", "3<", "4*", "5>", "...>"));
    StepSeconds(0.2f);
    EXPECT_THAT(Cells(), ElementsAre("...<", "3!", "4*", "5>", "...>"));

    StartSubLevel(4, 3);
    StepSeconds(1.0f);
    EXPECT_THAT(Cells(), ElementsAre("...<", "3<", "4*", "5>", "...>")) << "the same sub-level again: no completion";
}

TEST_F(SublevelsWidgetTest, AfterALongLevelTheNextLevelsFirstSubLevelsDoNotAnimate)
{
    // The step from sub-level 0 to 1 is an advance within the new level, yet its first cell must
    // end up plainly finished.
    Open({5, 3}, 0, 4);
    StartSubLevel(1, 0);
    StartSubLevel(1, 1);
    StepSeconds(1.0f);
    EXPECT_THAT(Cells(), ElementsAre("1<", "2*", "3>", "-", "-"));
}

TEST_F(SublevelsWidgetTest, WithoutAZoneTheCellsShowUntinted)
{
    Open({1, 2}, 1, 1, nlohmann::ordered_json::array({Zone(1, 0.5f)}));
    EXPECT_THAT(Cells(), ElementsAre("1<", "2*", "-", "-", "-"));
    EXPECT_FLOAT_EQ(TintRed(Part(0, "PrevBg")), -1.0f);
    EXPECT_FLOAT_EQ(TintRed(Part(1, "CurrentBg")), -1.0f);
    // The errors match the cells in view: two here, and one for the single-cell level below.
    EXPECT_THAT(Errors(), ElementsAre("ZonesConfig: GetZoneItem: result is NULL! lvlIndex=1", "ZonesConfig: GetZoneItem: result is NULL! lvlIndex=1"));

    log.Clear();
    Zones(nlohmann::ordered_json::array());
    StartSubLevel(0, 0);
    EXPECT_EQ(Text("CurrentLevel"), "1");
    // An empty zone list gives the same message as a null one, and the level number still shows.
    EXPECT_THAT(Errors(), ElementsAre("ZonesConfig: GetZoneItem: m_zoneItems is NULL!"));
}

TEST_F(SublevelsWidgetTest, ShowingTwiceListensOnceAndAHiddenOrDestroyedStripNoLongerListens)
{
    Open({4, 4}, 0, 0);
    // The strip is already showing, so this call must not subscribe a second time: the one hide
    // that follows has to be enough to silence it.
    widget->ShowWidget(nullptr, true);
    widget->HideWidget(true);
    StartSubLevel(0, 2);
    EXPECT_THAT(Cells(), ElementsAre("1*", "2>", "3>", "4>", "-")) << "hidden, it keeps what it showed";

    widget->ShowWidget(nullptr, true);
    engine.Step();
    // Showing again reads the level afresh, so the cells catch up with the sub-level that started
    // while the strip was hidden.
    EXPECT_THAT(Cells(), ElementsAre("1<", "2<", "3*", "4>", "-"));
    // The strip is destroyed while shown, without a hide first, so it has to drop its subscription
    // by itself; otherwise the next announcement would call into a dead widget.
    engine::Destroy(strip);
    engine.Step();
    StartSubLevel(0, 3); // nothing left to hear it
}

TEST_F(SublevelsWidgetTest, TheLevelLabelNamesThePlayersLevel)
{
    SetLevel(4);
    std::string error;
    auto label = engine::Template::Create({{"name", "Label"}, {"layer", "UI"},
                                              {"components", {{{"$type", "Engine.UI.Text, Engine"}},
                                                                 {{"$type", "Game.UI.LevelWidget, Pinfray"}, {"m_levelText", {{"component", "Label"}, {"type", "Engine.UI.Text, Engine"}}}}}}},
        nullptr, error);
    ASSERT_TRUE(label) << error;
    engine::SceneObject* made = label->Instantiate(container);
    // The text is there without a frame being stepped; level index 4 reads as 5.
    EXPECT_EQ(made->GetComponent<engine::Text>()->GetText(), "Level 5");
    EXPECT_TRUE(made->GetComponent<LevelWidget>()->IsShowed().Value());
}

} // namespace
} // namespace Game::UI::testing
