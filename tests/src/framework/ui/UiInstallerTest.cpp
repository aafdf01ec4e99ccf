/*
 * Boots the whole application on an in-memory store and checks that its container can show the
 * framework's own panels from the real content. After Boot, the test resolves the UI services,
 * shows the loading panel and a notification popup, and steps frames until both are up. It then
 * waits for the popup to disappear by itself and expects no error in the log.
 */
#include "Application.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/loading/LoadingPanel.h"
#include "framework/ui/loading/UILoadingAwaiter.h"
#include "framework/ui/popups/NotificationPopupPanel.h"
#include "framework/ui/signals/StartShowPanelSignal.h"

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

using namespace Orvex::Core::UI;

namespace {

// The boot wiring with the real content: the UI installer is one of the boot configuration's
// template installers.
class UiInstallerTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    // The engine is declared before the application, so it is constructed first and destroyed
    // last.
    engine::Engine engine;
    Pinfray::Application application{store};
};

TEST_F(UiInstallerTest, TheBootedContainerShowsTheFrameworksPanelsFromTheRealContent)
{
    application.Boot();
    engine::DiContainer& container = application.Context().Container();
    UIManager* manager = container.Resolve<UIManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(container.Resolve<UIManager>(), manager);
    EXPECT_NE(container.Resolve<UILoadingAwaiter>(), nullptr);
    EXPECT_EQ(container.Resolve<CoreUIConfig>()->NotificationLifeTimeSeconds(), 2.0f);
    int starts = 0;
    // Subscribed before either show, so both start signals are counted.
    container.Resolve<engine::SignalBus>()->Subscribe<StartShowPanelSignal>([&] { ++starts; });

    manager->ShowPanel(UIPanels::LoadingPanel);
    manager->ShowPanel(UIPanels::NotificationPopupPanel, std::make_shared<NotificationPopupPanelData>());
    ASSERT_TRUE(engine.StepUntil([&] { return manager->IsShow(UIPanels::LoadingPanel) && manager->IsShow(UIPanels::NotificationPopupPanel); }, 60));
    EXPECT_EQ(starts, 2);
    EXPECT_NE(manager->TryGetPanel<LoadingPanel>(), nullptr);
    EXPECT_NE(manager->TryGetPanel<NotificationPopupPanel>(), nullptr);
    // Nothing here hides the popup; its 2 s lifetime does. That is 120 frames of 1/60 s, and the
    // limit of 200 leaves room for its animations.
    ASSERT_TRUE(engine.StepUntil([&] { return !manager->TryGetPanel(UIPanels::NotificationPopupPanel); }, 200));
    EXPECT_TRUE(log.Messages(engine::Log::Level::Error).empty());
}

} // namespace
