/*
 * Drives the curtain panel through the panel manager and checks its animator state, its place
 * among its siblings, whether it stops touches, and what its animation-end events report. Each
 * test first shows the curtain open, then sends new data through UpdatePanel and steps the engine,
 * because the effects arrive on later frames. IsOpen follows the data last sent, while IsShow
 * tells whether the curtain covers the screen and changes after the animation-end handlers have
 * run.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "game/ui/TransactPanel.h"

#include "framework/ui/GameUIPanels.h"

#include "engine/core/Transform.h"
#include "engine/ui/Device.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gmock/gmock.h>

namespace Game::UI {
namespace {

class TransactPanelTest : public Orvex::Core::UI::testing::UiFixture {
protected:
    TransactPanelTest()
    {
        Write("animators/TransactPanel.json", ReadGameContent("animators/TransactPanel.json"));
        AddPanel(std::string(Game::UIPanels::TransactPanel), ReadGameContent("panels/TransactPanel.json"));
        // A panel of the curtain's own order.
        AddPanel(1, Orvex::Core::UI::testing::PanelTemplate("Neighbour", 50));
        Boot();
    }

    TransactPanel* ShowCurtain()
    {
        // A fatal assertion cannot be used in a function that returns a value, so a failed show is
        // only recorded here and callers check the returned pointer themselves.
        EXPECT_EQ(Run(manager->ShowPanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(true))), true);
        return manager->TryGetPanel<TransactPanel>(Game::UIPanels::TransactPanel);
    }
    std::string AnimatorState(const TransactPanel& curtain)
    {
        return std::string(curtain.GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name);
    }
};

TEST_F(TransactPanelTest, AShowSetsNoTriggerAndAnUpdateClosesOneFrameLaterInFrontOfItsOrder)
{
    TransactPanel* curtain = ShowCurtain();
    ASSERT_NE(curtain, nullptr);
    engine.Step();
    EXPECT_EQ(AnimatorState(*curtain), "idle");
    EXPECT_TRUE(curtain->IsOpen());
    EXPECT_FALSE(curtain->IsShow());

    ASSERT_EQ(Run(manager->ShowPanel(engine::testing::AssetId(1))), true);
    auto* neighbour = manager->TryGetPanel(engine::testing::AssetId(1));
    // Sibling indexes can be compared only under one parent, so this has to hold before the order
    // checks mean anything.
    ASSERT_EQ(&neighbour->GetTransform().Parent()->GetSceneObject(), &curtain->GetTransform().Parent()->GetSceneObject());
    EXPECT_LT(curtain->GetTransform().GetSiblingIndex(), neighbour->GetTransform().GetSiblingIndex());

    manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(false));
    engine.Step();
    // The first step only sets the bool; the animator is still in idle and enters the close state
    // on the second step.
    EXPECT_TRUE(curtain->GetComponent<engine::Animator>()->GetBool("Close"));
    EXPECT_EQ(AnimatorState(*curtain), "idle");
    engine.Step();
    EXPECT_EQ(AnimatorState(*curtain), "close");
    EXPECT_FALSE(curtain->IsOpen());
    EXPECT_GT(curtain->GetTransform().GetSiblingIndex(), neighbour->GetTransform().GetSiblingIndex());
}

TEST_F(TransactPanelTest, AClosedCurtainStopsTouchesAndAnOpenOneLetsThemThrough)
{
    TransactPanel* curtain = ShowCurtain();
    ASSERT_NE(curtain, nullptr);
    const glm::vec2 middle = engine::Device::ScreenSize() * 0.5f;
    // The hit graphic may be a child of the curtain, so the search goes up through its parents. A
    // ray that hits nothing counts as not covered.
    const auto covered = [&] {
        const engine::Graphic* hit = engine::GraphicRaycaster::Raycast(middle);
        return hit && hit->GetComponentInParent<TransactPanel>() == curtain;
    };
    // Shown open before anything moved it: the menu under it must take taps.
    engine.Step();
    EXPECT_FALSE(covered());
    manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(false));
    engine.Step();
    // Touches are stopped after a single step, the frame on which the first test still finds the
    // animator in idle.
    EXPECT_TRUE(covered());
    manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(true));
    engine.Step();
    EXPECT_FALSE(covered());
}

TEST_F(TransactPanelTest, HandlersOfAnAnimationEndReadThePreviousCoverState)
{
    TransactPanel* curtain = ShowCurtain();
    ASSERT_NE(curtain, nullptr);
    std::vector<std::string> heard;
    // IsShow is read inside the handler, so the text records the value from before the panel
    // updates it.
    curtain->EventCloseAnimationFinished.Add([&](TransactPanel& panel) { heard.push_back(fmt::format("closed, covering {}", panel.IsShow())); });
    curtain->EventOpenAnimationFinished.Add([&](TransactPanel& panel) { heard.push_back(fmt::format("opened, covering {}", panel.IsShow())); });

    manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(false));
    ASSERT_TRUE(engine.StepUntil([&] { return !heard.empty(); }, 120));
    EXPECT_TRUE(curtain->IsShow());
    manager->UpdatePanel(Game::UIPanels::TransactPanel, std::make_shared<TransactData>(true));
    ASSERT_TRUE(engine.StepUntil([&] { return heard.size() == 2; }, 120));
    EXPECT_FALSE(curtain->IsShow());
    EXPECT_THAT(heard, ::testing::ElementsAre("closed, covering false", "opened, covering true"));
    EXPECT_EQ(TransactData(true).ToString(), "[TransactData IsOpen=True]");
}

} // namespace
} // namespace Game::UI
