/*
 * Loads the label from the asset store, shows one message on it and follows that message until it
 * is switched off again.
 */
#include "tests/src/game/ui/stats/StatsFixture.h"

#include "game/ui/stats/UIStatsController.h"
#include "game/ui/stats/UIStatsMessage.h"

namespace {

using stats_testing::TestStats;

// The shipped label: its floating message plays its show clip and is handed back at the end.
TEST(ShippedStatsLabelTest, AMessageShowEndsItsClipAndGoesBackToThePool)
{
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    auto& assets = engine.Extension<engine::AssetStore>();
    const auto handle = assets.Load<engine::Template>("UI/Stats/StatsLabel");
    engine.Step();
    ASSERT_NE(handle.Result(), nullptr) << handle.Error();

    engine::SceneObject* labels = engine::SceneObject::Create("Labels");
    // The label gets a parent of its own, so the message it creates can be found as the second
    // child, beside the label.
    auto* label = handle.Result()->Instantiate(&labels->GetTransform())->GetComponent<Game::UI::UIStatsController>();
    ASSERT_NE(label, nullptr);
    TestStats fighter("bot");
    label->Setup(&fighter, nullptr);
    label->ShowMessage("+100");
    ASSERT_EQ(labels->GetTransform().ChildCount(), 2);
    engine::SceneObject& message = labels->GetTransform().GetChild(1)->GetSceneObject();
    ASSERT_NE(message.GetComponent<Game::UI::UIStatsMessage>(), nullptr);

    engine.Step();
    EXPECT_TRUE(message.ActiveSelf());
    // 90 frames leave time for the clip to end. The message is then inactive but still exists, so
    // the reference to it stays valid.
    for (int i = 0; i < 90; ++i) engine.Step();
    EXPECT_FALSE(message.ActiveSelf());
}

} // namespace
