/*
 * Times the panel framework in two conditions: a notification going through its whole show and
 * hide cycle, and a plain frame with two panels left open. Both use one fixture, which installs
 * the framework in a container with the real templates and config and then takes the manager from
 * it. Panels change over frames, so the benchmarks step the engine to see a request through.
 */
#include "GameTypes.h"
#include "framework/ui/Installer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/popups/NotificationPopupPanelData.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Orvex::Core::UI;

// The panel framework over the real content, as the UI installer wires it.
struct PanelBench {
    PanelBench()
    {
        Pinfray::RegisterGameTypes();
        auto& store = engine.Extension<engine::AssetStore>();
        // Bound ahead of the installer, and everything is bound before Start.
        container.Bind<engine::SignalBus>().AsSingle();
        Installer::Install(container, store.LoadResource<engine::Template>("UI/UIManager"), store.LoadResource<CoreUIConfig>("UI/CoreUIConfig"));
        container.Start();
        manager = container.Resolve<UIManager>();
    }
    // Destroys the panels while the container and the engine are still alive.
    ~PanelBench() { engine.Scenes().DestroyAll(); }

    static std::shared_ptr<NotificationPopupPanelData> LongNotification()
    {
        auto data = std::make_shared<NotificationPopupPanelData>();
        // A very long life, so the notification does not time out by itself and closing is left to
        // HidePanel.
        data->LifeTime = 1e6f;
        return data;
    }

    engine::Engine engine;
    engine::DiContainer container;
    UIManager* manager = nullptr;
};

// One notification shown and hidden to the end, its template kept in memory by a load ahead.
void BM_PanelShowHideCycle(benchmark::State& state)
{
    PanelBench bench;
    bench.manager->LoadPanel(UIPanels::NotificationPopupPanel, {});
    bench.engine.StepFrames(2);
    for (auto _ : state) {
        bench.manager->ShowPanel(UIPanels::NotificationPopupPanel, PanelBench::LongNotification());
        // Hiding waits until the panel counts as shown, so each iteration covers the full opening.
        bench.engine.StepUntil([&] { return bench.manager->IsShow(UIPanels::NotificationPopupPanel); }, 120);
        bench.manager->HidePanel(UIPanels::NotificationPopupPanel);
        // Waits until the manager no longer has the panel, so the next show starts from nothing.
        bench.engine.StepUntil([&] { return !bench.manager->TryGetPanel(UIPanels::NotificationPopupPanel); }, 120);
    }
}
BENCHMARK(BM_PanelShowHideCycle);

// A frame with the loading overlay and a notification open and settled.
void BM_FrameWithOpenPanels(benchmark::State& state)
{
    PanelBench bench;
    bench.manager->ShowPanel(UIPanels::LoadingPanel);
    bench.manager->ShowPanel(UIPanels::NotificationPopupPanel, PanelBench::LongNotification());
    // These 120 frames let both panels finish opening, so the loop times settled frames.
    bench.engine.StepFrames(120);
    for (auto _ : state) bench.engine.Step();
}
BENCHMARK(BM_FrameWithOpenPanels);

} // namespace
