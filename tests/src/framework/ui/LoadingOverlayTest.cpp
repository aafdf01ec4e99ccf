/*
 * Checks the timing of the loading overlay: its spinner appears only after a delay, and once
 * visible it must stay for a minimum time. UILoadingAwaiter connects this with the callers, who
 * hand it a callback and hide the overlay from inside it. The tests step the engine frame by frame
 * and compare the events list, whose entries end in the frame they happened in. Boot has to run
 * first, since it resolves the awaiter and listens to its two visual events.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/UIPanels.h"
#include "framework/ui/loading/LoadingPanel.h"
#include "framework/ui/loading/UILoadingAwaiter.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>

using namespace Orvex::Core::UI;
using namespace Orvex::Core::UI::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string Overlay(UIPanels::LoadingPanel);

class LoadingOverlayTest : public UiFixture {
protected:
    void Boot()
    {
        // The fixture's own Boot comes first, because the container and the manager used here
        // exist only after it.
        UiFixture::Boot();
        awaiter = container->Resolve<UILoadingAwaiter>();
        awaiter->LoadingVisualShow.Add([this] { events.push_back(At("visual shown", Frame())); });
        awaiter->LoadingVisualHide.Add([this] { events.push_back(At("visual hidden", Frame())); });
    }

    // Shows the overlay and steps until its show has completed.
    LoadingPanel* ShowOverlay()
    {
        EXPECT_EQ(Run(manager->ShowPanel(Overlay)), true);
        return manager->TryGetPanel<LoadingPanel>(Overlay);
    }
    std::function<void()> Note(const std::string& what)
    {
        return [this, what] { events.push_back(At(what, Frame())); };
    }
    // The usage contract: wait, then hide inside the callback.
    void WaitAndHide()
    {
        awaiter->Wait([this] {
            events.push_back(At("may hide", Frame()));
            // The hide belongs inside the callback. Called right after Wait it would not respect
            // the minimum display time.
            manager->HidePanel(Overlay);
        });
    }
    static bool SpinnerActive(const LoadingPanel& overlay)
    {
        return overlay.GetTransform().Find("Spinner")->GetSceneObject().ActiveSelf();
    }
    static float BackgroundAlpha(const LoadingPanel& overlay)
    {
        return overlay.GetTransform().Find("Background")->GetSceneObject().GetComponent<engine::Image>()->GetColor().a;
    }

    UILoadingAwaiter* awaiter = nullptr;
    std::vector<std::string> events;
};

TEST_F(LoadingOverlayTest, WithNoOverlayAWaitRunsAtOnce)
{
    Boot();
    awaiter->Wait(Note("ran"));
    EXPECT_THAT(events, ElementsAre("ran 0"));
}

TEST_F(LoadingOverlayTest, AShortLoadNeverShowsTheVisual)
{
    Boot();
    LoadingPanel* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    // Ten frames are well below the 30 of the delay, so the overlay is open but still invisible.
    engine.StepFrames(10);
    EXPECT_FALSE(SpinnerActive(*overlay));
    EXPECT_EQ(BackgroundAlpha(*overlay), 0.0f);
    WaitAndHide();
    EXPECT_THAT(events, ElementsAre(At("may hide", Frame())));
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Overlay); }, 30));
    // Steps past the time at which the visual would have appeared, to show that closing the
    // overlay also dropped the pending delay.
    engine.StepFrames(60);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(LoadingOverlayTest, TheVisualAppearsAfterHalfASecondAndHoldsTheOverlayForHalfASecondMore)
{
    Boot();
    LoadingPanel* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    // Shown at frame 2 when its template arrived; 0.5 s is 30 frames.
    ASSERT_TRUE(engine.StepUntil([&] { return overlay->ShowLoading(); }, 60));
    const std::int64_t appeared = Frame();
    EXPECT_EQ(appeared, 32);
    EXPECT_TRUE(SpinnerActive(*overlay));
    EXPECT_FALSE(overlay->CanHide().Value());

    // The spinner is active from the start of the fade, but the shown event follows six frames, or
    // 0.1 s, later.
    engine.StepFrames(6);
    EXPECT_THAT(events, ElementsAre(At("visual shown", appeared + 6)));
    // Two waits at once show that callbacks are queued and that a later one does not replace an
    // earlier one.
    WaitAndHide();
    WaitAndHide();
    engine.StepFrames(6);
    EXPECT_FLOAT_EQ(BackgroundAlpha(*overlay), 1.0f);
    // The wait began at appeared + 6, and 0.4 s are 24 frames, which ends at appeared + 30. The
    // 0.5 s since the visual appeared end at the same frame.
    ASSERT_TRUE(engine.StepUntil([&] { return events.size() > 1; }, 60));
    // The first frame at least 0.4 s after the wait, 0.5 s after the visual: both, in call order.
    EXPECT_THAT(events, ElementsAre(At("visual shown", appeared + 6), At("may hide", appeared + 30), At("may hide", appeared + 30)));

    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Overlay); }, 30));
    EXPECT_EQ(events.back(), At("visual hidden", appeared + 31));
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

TEST_F(LoadingOverlayTest, StoppedTimeHoldsBothTheDelayAndTheMinimumDisplay)
{
    Boot();
    LoadingPanel* overlay = ShowOverlay();
    ASSERT_NE(overlay, nullptr);
    engine.Time().SetTimeScale(0.0f);
    // At normal speed 120 frames would be two seconds, four times the delay, so only the stopped
    // time can keep the visual away.
    engine.StepFrames(120);
    EXPECT_FALSE(overlay->ShowLoading());

    engine.Time().SetTimeScale(1.0f);
    ASSERT_TRUE(engine.StepUntil([&] { return overlay->ShowLoading(); }, 60));
    // Stopped again as soon as the visual is there, so that now the minimum display time is the
    // one that must not run out.
    engine.Time().SetTimeScale(0.0f);
    engine.StepFrames(120);
    EXPECT_FALSE(overlay->CanHide().Value());
}

TEST_F(LoadingOverlayTest, CallbacksWaitingOnAnOverlayThatGoesRunAsItGoes)
{
    Boot();
    LoadingPanel* overlay = ShowOverlay();
    ASSERT_TRUE(engine.StepUntil([&] { return overlay->ShowLoading(); }, 60));
    awaiter->Wait(Note("released"));
    // Hides without waiting for the callback, which goes against the usual contract. The waiting
    // callback must still run instead of being lost with the overlay.
    manager->HidePanel(Overlay);
    engine.Step();
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events.back(), At("released", Frame()));
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(Overlay); }, 30));
    // With the overlay gone, the wait runs its callback inside the call, as it does when none was
    // ever shown.
    awaiter->Wait(Note("no overlay"));
    EXPECT_EQ(events.back(), At("no overlay", Frame()));
}

} // namespace
