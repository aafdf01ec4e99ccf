#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <vector>

namespace engine {
class Injector;
}

namespace Orvex::Core::UI {

class LoadingPanel;
struct HidePanelSignal;
struct ShowPanelSignal;

// Watches the loading overlay most recently shown and lets a caller act as soon as the overlay
// may hide: the way to remove the overlay is to Wait and hide it inside the callback.
class UILoadingAwaiter {
public:
    UILoadingAwaiter() = default;
    ~UILoadingAwaiter();
    UILoadingAwaiter(const UILoadingAwaiter&) = delete;
    UILoadingAwaiter& operator=(const UILoadingAwaiter&) = delete;

    void Inject(engine::Injector& injector);

    // At once when no overlay is tracked or it may hide; otherwise once it may, in call order.
    // Callbacks waiting on an overlay that goes before it may hide run as it goes.
    void Wait(std::function<void()> callback);

    engine::Event<> LoadingVisualShow;
    engine::Event<> LoadingVisualHide;

private:
    void OnShowPanel(const ShowPanelSignal& signal);
    void OnHidePanel(const HidePanelSignal& signal);
    void Forget();
    void RunCallbacks();

    engine::SignalBus* m_signalBus = nullptr;
    engine::SignalBus::Subscription m_showSubscription;
    engine::SignalBus::Subscription m_hideSubscription;
    std::vector<std::function<void()>> m_callbacks;
    engine::Ref<LoadingPanel> m_loadingPanel;
    engine::Event<bool>::Id m_triggerVisualSubscription = 0;
    // The overlay whose CanHide the queued callbacks wait for.
    engine::Ref<LoadingPanel> m_waitingPanel;
    engine::Subscription m_disposable;
};

} // namespace Orvex::Core::UI
