/*
 * Steps an engine frame by frame and checks panel states, animator flags and clip names as panels
 * are shown, hidden and given data. Most tests call Boot, show a template by id through the
 * manager and wait a few frames for its instance to appear. The last two put a RecordingPanel on a
 * scene object themselves and call its stages by hand, so the manager plays no part. Templates
 * have to be added before Boot, which is why the fixture's constructor adds them.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/UIMessageBoard.h"
#include "framework/ui/signals/ShowPanelSignal.h"

#include "engine/core/SceneObject.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>

using namespace Orvex::Core::UI;
using namespace Orvex::Core::UI::testing;
using engine::testing::AssetId;
using State = UIPanel::PanelState;

namespace {

class UIPanelTest : public UiFixture {
protected:
    UIPanelTest()
    {
        AddPanel(1, PanelTemplate("Plain"));
        // Two delays give two animator children: Animator0 starts at once and Animator1 after 0.3
        // s. The timing tests depend on this gap.
        AddPanel(2, PanelTemplate("Delayed", 1, {0.0f, 0.3f}));
        AddPanel(3, PanelTemplate("Still", 1, {0.0f}, 0.0f));
        AddPanel(5, PanelTemplate("Animated", 1, {0.0f}));
        // Written by hand because PanelTemplate wires an animator into each entry it makes, and
        // this case needs an entry that has none.
        AddPanel(4, R"({"name": "Unwired", "components": [{"$type": "Tests.UI.RecordingPanel, Tests", "m_animators": [{}]}]})");
    }

    // Steps until the panel's instance exists; the frame it was shown in.
    RecordingPanel* ShowAndWaitForInstance(const std::string& id, bool instant = false)
    {
        // The instance is not there when ShowPanel returns, so the helper steps up to 10 frames.
        // The result is null if it never came, so callers assert on it first.
        manager->ShowPanel(id, {}, nullptr, {}, instant);
        engine.StepUntil([&] { return FindInstance() != nullptr; }, 10);
        return FindInstance();
    }
    RecordingPanel* FindInstance() { return manager->GetSceneObject().GetComponentInChildren<RecordingPanel>(true); }
    static engine::Animator* AnimatorOf(RecordingPanel* panel, int index)
    {
        return panel->GetTransform().GetChild(index)->GetSceneObject().GetComponent<engine::Animator>();
    }
};

TEST_F(UIPanelTest, APanelWithoutAnimatorsIsShowWhenItsShowSignalGoesOut)
{
    Boot();
    std::vector<State> seen;
    // The state is read inside the handler, so the test pins what a subscriber sees at the moment
    // of the signal, not what the panel settles into later.
    bus->Subscribe<ShowPanelSignal>([&](const ShowPanelSignal& signal) { seen.push_back(signal.Panel->State()); });
    ASSERT_NE(ShowAndWaitForInstance(AssetId(1)), nullptr);
    EXPECT_THAT(seen, ::testing::ElementsAre(State::Show));
}

TEST_F(UIPanelTest, ADelayedAnimatorStartsOnceTheSummedFrameTimeReachesItsDelayAndTheShowWaitsForBoth)
{
    Boot();
    RecordingPanel* panel = ShowAndWaitForInstance(AssetId(2));
    ASSERT_NE(panel, nullptr);
    // The base for the frame count below: Animator1 is expected to start at exactly this frame
    // plus 18.
    const std::int64_t shown = Frame();
    EXPECT_TRUE(AnimatorOf(panel, 0)->GetBool("play_show"));
    EXPECT_FALSE(AnimatorOf(panel, 1)->GetBool("play_show"));

    // 0.3 s is 18 frames of 1/60 s.
    engine.StepFrames(17);
    // 17 frames sum to about 0.283 s, short of 0.3 s. The first animator has already reached its
    // end clip, yet the panel stays in Showing because the second is still idle.
    EXPECT_TRUE(AnimatorOf(panel, 1)->GetCurrentStateInfo(0).IsName("ui_panel_anim_idle"));
    EXPECT_TRUE(AnimatorOf(panel, 0)->GetCurrentStateInfo(0).IsName("ui_panel_anim_show"));
    EXPECT_EQ(panel->State(), State::Showing);
    engine.Step();
    EXPECT_EQ(Frame(), shown + 18);
    EXPECT_TRUE(AnimatorOf(panel, 1)->GetCurrentStateInfo(0).IsName("ui_panel_anim_showing"));

    ASSERT_TRUE(engine.StepUntil([&] { return AnimatorOf(panel, 1)->GetCurrentStateInfo(0).IsName("ui_panel_anim_show"); }, 60));
    EXPECT_EQ(panel->State(), State::Showing);
    // The panel turns to Show one frame after the last animator enters its end clip, not in the
    // same frame.
    engine.Step();
    EXPECT_EQ(panel->State(), State::Show);
}

TEST_F(UIPanelTest, WithTimeStoppedADelayedAnimatorNeverStarts)
{
    Boot();
    // The delay is summed from scaled frame time, so at scale zero the sum never grows. The 120
    // frames below would be 2 s at normal speed, far beyond the 0.3 s delay.
    engine.Time().SetTimeScale(0.0f);
    RecordingPanel* panel = ShowAndWaitForInstance(AssetId(2));
    ASSERT_NE(panel, nullptr);
    engine.StepFrames(120);
    EXPECT_EQ(panel->State(), State::Showing);
    EXPECT_TRUE(AnimatorOf(panel, 1)->GetCurrentStateInfo(0).IsName("ui_panel_anim_idle"));
}

TEST_F(UIPanelTest, AHideDuringTheShowReplacesItAndEndsInHide)
{
    Boot();
    RecordingPanel* panel = ShowAndWaitForInstance(AssetId(2));
    ASSERT_NE(panel, nullptr);
    // Five frames are about 0.083 s, so Animator1 is still waiting out its show delay when the
    // hide arrives.
    engine.StepFrames(5);
    panel->HidePanel(false);
    EXPECT_EQ(panel->State(), State::Hiding);
    ASSERT_TRUE(engine.StepUntil([&] { return panel->State() == State::Hide; }, 120));
    // Another 30 frames, or 0.5 s, outlast the 0.3 s delay. A show start left pending by the
    // replaced show would turn up here.
    engine.StepFrames(30);
    EXPECT_EQ(panel->State(), State::Hide);
    EXPECT_FALSE(AnimatorOf(panel, 1)->GetCurrentStateInfo(0).IsName("ui_panel_anim_show"));
}

TEST_F(UIPanelTest, AnInstantShowPlaysAtSpeedZeroAndASpeedOfZeroPlaysAtAHundredth)
{
    Boot();
    RecordingPanel* instant = ShowAndWaitForInstance(AssetId(5), true);
    ASSERT_NE(instant, nullptr);
    EXPECT_EQ(AnimatorOf(instant, 0)->Speed(), 0.0f);
    EXPECT_TRUE(AnimatorOf(instant, 0)->GetBool("use_instance"));
    // The animator's speed is zero, yet the panel has to be in Show within three frames.
    ASSERT_TRUE(engine.StepUntil([&] { return instant->State() == State::Show; }, 3));

    RecordingPanel* still = nullptr;
    manager->ShowPanel(AssetId(3));
    // The first panel is still in the hierarchy, so the last instance found is compared with it
    // until a different one appears. The predicate also stores that instance for the checks below.
    ASSERT_TRUE(engine.StepUntil([&] { return (still = manager->GetSceneObject().GetComponentsInChildren<RecordingPanel>(true).back()) != instant; }, 10));
    EXPECT_FLOAT_EQ(AnimatorOf(still, 0)->Speed(), 0.01f);
    EXPECT_FALSE(AnimatorOf(still, 0)->GetBool("use_instance"));
}

TEST_F(UIPanelTest, AnEntryWithoutAnimatorIsReportedAndCountsAsFinished)
{
    Boot();
    // The command has to complete with true within Run's 60 frames, so the broken entry neither
    // fails the show nor holds it up.
    EXPECT_EQ(Run(manager->ShowPanel(AssetId(4))), true);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "animator entry 0 has no animator"));
}

TEST_F(UIPanelTest, SubscriptionsEndWithTheStageTheyWereMadeIn)
{
    Boot();
    engine::ReactiveProperty<int> value{0};
    std::vector<std::string> heard;
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<RecordingPanel>();
    const auto listen = [&](const char* who) { return [&heard, who](const int&) { heard.push_back(who); }; };
    // One listener is added in each stage: before Initialize, after it, and after ShowPanel.
    // Undoing the stages in reverse must then drop them one at a time, latest first.
    panel->Subscribe(value, listen("before"));
    panel->Initialize({});
    panel->Subscribe(value, listen("initialized"));
    panel->ShowPanel(false);
    panel->Subscribe(value, listen("shown"));
    heard.clear();

    // Raises the value by one, so that it differs from the last, and returns a copy of the names
    // heard for this change alone.
    const auto change = [&] {
        heard.clear();
        value.SetValue(value.Value() + 1);
        return heard;
    };
    EXPECT_THAT(change(), ::testing::ElementsAre("before", "initialized", "shown"));
    panel->HidePanel(false);
    EXPECT_THAT(change(), ::testing::ElementsAre("before", "initialized"));
    panel->DeInitialize();
    EXPECT_THAT(change(), ::testing::ElementsAre("before"));
    // The listener made before Initialize belongs to no later stage, so it lasts until the object
    // itself is destroyed.
    engine.DestroyImmediate(panel->GetSceneObject());
    EXPECT_THAT(change(), ::testing::IsEmpty());
}

TEST_F(UIPanelTest, TypedPanelsReadRecordsOfOtherTypesAsEmpty)
{
    Boot();
    auto* panel = engine::SceneObject::Create("Typed")->AddComponent<RecordingPanel>();
    panel->Initialize(std::make_shared<TestData>(4));
    EXPECT_EQ(panel->Data()->value, 4);
    // OtherData is a UIPanelData but not a TestData. The panel keeps the record, so BaseData is
    // set, while the typed Data reads as null and an error names the expected type.
    panel->UpdatePanel(std::make_shared<OtherData>());
    EXPECT_EQ(panel->Data(), nullptr);
    EXPECT_NE(panel->BaseData(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Typed takes Orvex.Core.UI.testing.TestData"));
    panel->UpdatePanel({});
    EXPECT_EQ(panel->Data(), nullptr);
    panel->DeInitialize();
    EXPECT_EQ(panel->BaseData(), nullptr);
}

} // namespace
