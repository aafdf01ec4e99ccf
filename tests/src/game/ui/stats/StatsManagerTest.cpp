/*
 * Checks when the stats manager gives a fighter a label, when it takes the label away, and that
 * the overlay fades as one. The tests hand fighters to the manager, change their viewport, alive
 * or active state, let frames pass and then ask LabelOf what is left. Gaining a label and keeping
 * one follow different bounds, so the same points are tried on a fighter without a label and on
 * one that has it.
 */
#include "tests/src/game/ui/stats/StatsFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using stats_testing::StatsTest;
using stats_testing::TestStats;

TEST_F(StatsTest, ALabelComesOnlyInsideTheScreenBoxButStaysOnItsBorder)
{
    struct Case {
        const char* name;
        glm::vec3 viewport;
        bool gotLabel;
    };
    // The box reaches 0.1 past the right and bottom edges of the screen, and its border counts as
    // outside for a new label: x 1.09 gets one, x 1.1 does not.
    const Case cases[] = {
        {"on screen", {0.5f, 0.5f, 4.45f}, true},
        {"just inside the box", {1.09f, -0.09f, 1.0f}, true},
        {"on the right border", {1.1f, 0.5f, 4.45f}, false},
        {"on the bottom border", {0.5f, -0.1f, 4.45f}, false},
        {"in the camera's plane", {0.5f, 0.5f, 0.0f}, false},
        {"behind the camera", {0.5f, 0.5f, -3.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStats fresh("fresh");
        fresh.viewport = c.viewport;
        TestStats labelled("labelled");
        Watch({&fresh, &labelled});
        ASSERT_NE(manager->LabelOf(&labelled), nullptr);

        // A fighter that has a label keeps it on the border.
        labelled.viewport = c.viewport;
        Frames(1);
        EXPECT_EQ(manager->LabelOf(&fresh) != nullptr, c.gotLabel);
        // Among these cases a negative depth alone costs an existing label; at depth 0 the
        // labelled fighter keeps his while the fresh one gets none.
        EXPECT_EQ(manager->LabelOf(&labelled) != nullptr, c.viewport.z >= 0.0f);
        // Both fighters are locals of this pass, so their labels have to go before they do.
        manager->Dispose();
    }
}

TEST_F(StatsTest, LabelsLeaveWithDeathOffScreenAndTheWatchListButNotWhileInactive)
{
    TestStats dying("dying"), leaving("leaving"), resting("resting"), dropped("dropped");
    Watch({&dying, &leaving, &resting, &dropped});
    Game::UI::UIStatsController* restingLabel = manager->LabelOf(&resting);
    ASSERT_NE(restingLabel, nullptr);
    EXPECT_EQ(restingLabel->GetTransform().Find("Content/Nickname")->GetSceneObject().GetComponent<engine::Text>()->GetText(), "resting");

    dying.alive = false;
    leaving.viewport.x = 1.2f;
    // An inactive fighter's label is left alone, even when it would go.
    resting.active = false;
    resting.alive = false;
    // dropped is missing from the new list, and that is enough to lose its label; dying and
    // leaving are still listed and lose theirs by their state.
    manager->Setup(std::vector<Game::IStats*>{&dying, &leaving, &resting}, uiCamera);
    Frames(2);
    EXPECT_EQ(manager->LabelOf(&dying), nullptr);
    EXPECT_EQ(manager->LabelOf(&leaving), nullptr);
    EXPECT_EQ(manager->LabelOf(&dropped), nullptr);
    EXPECT_EQ(manager->LabelOf(&resting), restingLabel);

    // An empty watch list changes nothing; only Dispose takes the label away.
    manager->Setup({}, uiCamera);
    Frames(2);
    EXPECT_EQ(manager->LabelOf(&resting), restingLabel);
    // The Ref turns false once its object is destroyed, which tells a destroyed label from one the
    // manager has merely forgotten.
    const engine::Ref<Game::UI::UIStatsController> kept(restingLabel);
    manager->Dispose();
    Frames(1);
    EXPECT_EQ(manager->LabelOf(&resting), nullptr);
    EXPECT_FALSE(kept) << "the label object was destroyed";
}

TEST_F(StatsTest, AlphaFadesTheWholeOverlay)
{
    manager->SetStatsAlpha(0.25f);
    EXPECT_FLOAT_EQ(manager->GetSceneObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.25f);
}

} // namespace
