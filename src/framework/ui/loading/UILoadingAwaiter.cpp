/*
 * Follows one overlay at a time through the signal bus: a LoadingPanel that is shown becomes the
 * tracked one, and its TriggerVisual is passed on as LoadingVisualShow or LoadingVisualHide. Wait
 * either runs a callback at once or queues it behind a single CanHide subscription. m_waitingPanel
 * is kept apart from m_loadingPanel because the queue can still belong to an earlier overlay after
 * a new one is shown.
 */
#include "framework/ui/loading/UILoadingAwaiter.h"

#include "framework/ui/loading/LoadingPanel.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"

#include "engine/di/Injector.h"

#include <utility>

namespace Orvex::Core::UI {

UILoadingAwaiter::~UILoadingAwaiter()
{
    // The handlers on the overlay, on CanHide and on the bus all capture this, so they are removed
    // before the object goes.
    Forget();
    if (m_disposable) m_disposable->Dispose();
    if (m_signalBus) {
        m_signalBus->TryUnsubscribe(m_showSubscription);
        m_signalBus->TryUnsubscribe(m_hideSubscription);
    }
}

void UILoadingAwaiter::Inject(engine::Injector& injector)
{
    injector.Get(m_signalBus);
    if (!m_signalBus) return;
    m_showSubscription = m_signalBus->Subscribe<ShowPanelSignal>([this](const ShowPanelSignal& signal) { OnShowPanel(signal); });
    m_hideSubscription = m_signalBus->Subscribe<HidePanelSignal>([this](const HidePanelSignal& signal) { OnHidePanel(signal); });
}

void UILoadingAwaiter::OnShowPanel(const ShowPanelSignal& signal)
{
    auto* overlay = dynamic_cast<LoadingPanel*>(signal.Panel);
    if (!overlay) return;
    // Drops the earlier handler first; the same overlay shown twice would otherwise raise each
    // event twice.
    Forget();
    m_loadingPanel = overlay;
    m_triggerVisualSubscription = overlay->TriggerVisual.Add([this](bool shown) {
        if (shown) LoadingVisualShow.Raise();
        else LoadingVisualHide.Raise();
    });
}

void UILoadingAwaiter::OnHidePanel(const HidePanelSignal& signal)
{
    auto* overlay = dynamic_cast<LoadingPanel*>(signal.Panel);
    if (!overlay) return;
    if (overlay == m_loadingPanel.Get()) Forget();
    // Nothing holds the screen any more; the callbacks would otherwise wait for good.
    if (overlay == m_waitingPanel.Get()) RunCallbacks();
}

void UILoadingAwaiter::Forget()
{
    if (LoadingPanel* tracked = m_loadingPanel.Get()) tracked->TriggerVisual.Remove(m_triggerVisualSubscription);
    m_loadingPanel = nullptr;
    m_triggerVisualSubscription = 0;
}

void UILoadingAwaiter::Wait(std::function<void()> callback)
{
    LoadingPanel* overlay = m_loadingPanel.Get();
    if (!overlay || overlay->CanHide().Value()) {
        if (callback) callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
    if (m_disposable && m_waitingPanel.Get() == overlay) return;
    // A newer overlay is tracked by now: callbacks queued for the earlier one stay in the queue
    // and wait for this one too.
    if (m_disposable) m_disposable->Dispose();
    m_waitingPanel = overlay;
    m_disposable = overlay->CanHide().Subscribe([this](const bool& canHide) {
        if (canHide) RunCallbacks();
    });
}

void UILoadingAwaiter::RunCallbacks()
{
    // The state is cleared and the queue taken out before the first call, so a callback can hide
    // the overlay or call Wait again without this batch running twice.
    if (m_disposable) m_disposable->Dispose();
    m_disposable = nullptr;
    m_waitingPanel = nullptr;
    for (const std::function<void()>& callback : std::exchange(m_callbacks, {}))
        if (callback) callback();
}

} // namespace Orvex::Core::UI
