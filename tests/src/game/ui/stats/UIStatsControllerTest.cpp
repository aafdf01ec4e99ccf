#include "tests/src/game/ui/stats/StatsFixture.h"

#include "game/ui/stats/UIStatsMessage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using stats_testing::StatsTest;
using stats_testing::TestStats;

class UIStatsControllerTest : public StatsTest {
protected:
    Game::UI::UIStatsController& LabelOf(TestStats& fighter)
    {
        Game::UI::UIStatsController* label = manager->LabelOf(&fighter);
        EXPECT_NE(label, nullptr);
        return *label;
    }

    static float ContentScale(Game::UI::UIStatsController& label)
    {
        return label.GetTransform().Find("Content")->LocalScale().x;
    }

    static glm::vec2 Place(Game::UI::UIStatsController& label) { return glm::vec2(label.GetTransform().LocalPosition()); }
};

TEST_F(UIStatsControllerTest, SizeFollowsTheDepthAndALabelKeptAtDepthZeroStaysPut)
{
    TestStats fighter("near");
    Watch({&fighter});
    Game::UI::UIStatsController& label = LabelOf(fighter);
    EXPECT_FLOAT_EQ(ContentScale(label), 1.0f);

    fighter.viewport.z = 8.9f;
    Frames(2);
    EXPECT_FLOAT_EQ(ContentScale(label), 0.5f);

    // In the camera's plane the label is kept but not updated: no size from a zero depth.
    fighter.viewport = {0.9f, 0.5f, 0.0f};
    Frames(3);
    ASSERT_EQ(manager->LabelOf(&fighter), &label);
    EXPECT_FLOAT_EQ(ContentScale(label), 0.5f);
    EXPECT_TRUE(std::isfinite(label.GetTransform().Find("Content")->LocalScale().y));
}

TEST_F(UIStatsControllerTest, ALabelGlidesToItsFighterAndStopsThere)
{
    TestStats fighter("runner");
    Watch({&fighter});
    Game::UI::UIStatsController& label = LabelOf(fighter);
    // Set up straight over the fighter: the screen centre is the camera's axis.
    EXPECT_NEAR(glm::length(Place(label)), 0.0f, 1e-4f);

    // A quarter of the screen to the right is 5 units of a 20 x 10 orthographic view.
    fighter.viewport.x = 0.75f;
    Frames(1);
    const float firstStep = Place(label).x;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 5.0f + 1e-3f);
    Frames(30);
    EXPECT_NEAR(Place(label).x, 5.0f, 1e-4f);

    // Standing still, the label comes to rest: no more movement from one step to the next.
    const glm::vec2 rest = Place(label);
    Frames(5);
    EXPECT_EQ(Place(label), rest);
    EXPECT_EQ(label.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(UIStatsControllerTest, TheNicknameHidesWhileTheFighterIsAtTheOrigin)
{
    TestStats fighter("ghost");
    fighter.global = glm::vec3(0.0f);
    Watch({&fighter});
    engine::SceneObject& nickname = LabelOf(fighter).GetTransform().Find("Content/Nickname")->GetSceneObject();
    EXPECT_FALSE(nickname.ActiveSelf());
    fighter.global = {1.0f, 0.0f, 0.0f};
    Frames(2);
    EXPECT_TRUE(nickname.ActiveSelf());
}

TEST_F(UIStatsControllerTest, AMessageFloatsOverTheLabelsAndReturnsWhenItsShowEnds)
{
    TestStats fighter("talker");
    Watch({&fighter});
    Game::UI::UIStatsController& label = LabelOf(fighter);

    label.ShowMessage("Ouch!");
    engine::Transform* labels = label.GetTransform().Parent();
    ASSERT_EQ(labels->ChildCount(), 2);
    auto* message = labels->GetChild(1)->GetSceneObject().GetComponent<Game::UI::UIStatsMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->GetSceneObject().ActiveSelf());
    EXPECT_EQ(message->GetSceneObject().GetComponent<engine::Text>()->GetText(), "Ouch!");

    message->OnAnimationShowFinish();
    EXPECT_FALSE(message->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(message->EventAnimationShowFinished.Empty()) << "the label let go of the finished message";

    // The next message reuses it.
    label.ShowMessage("Again");
    EXPECT_EQ(labels->ChildCount(), 2);
    EXPECT_TRUE(message->GetSceneObject().ActiveSelf());
}

} // namespace
