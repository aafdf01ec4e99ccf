/*
 * Runs the life of one panel instance: its data, its show and hide animation, and the stage under
 * which subscriptions are filed. Initialize opens the Inactive stage, ShowPanel moves to Show,
 * HidePanel goes back to Inactive and DeInitialize ends at None. Showing and hiding share one
 * coroutine, which sets the final state once the animators have arrived.
 */
#include "framework/ui/UIPanel.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"

namespace Orvex::Core::UI {

const engine::FieldTable<UIPanel>& UIPanel::Fields()
{
    static const auto table = engine::FieldTable<UIPanel>{}
                                  .Add("m_layerOrder", &UIPanel::m_layerOrder)
                                  .Add("m_animators", &UIPanel::m_animators);
    return table;
}

void UIPanel::Inject(engine::Injector& injector)
{
    UIManager* manager = nullptr;
    injector.Get(manager);
    // Kept as a reference, so a panel that outlives its manager reads null instead of a dangling
    // pointer.
    m_uiManager = manager;
    injector.Get(m_signalBus);
}

UIManager* UIPanel::UiManager() const
{
    return m_uiManager.Get();
}

void UIPanel::Awake()
{
    // Such an entry could never report its end state, so it counts as finished instead.
    for (std::size_t i = 0; i < m_animators.size(); ++i)
        if (!m_animators[i].Animator())
            engine::Log::Error("UIPanel '{}': animator entry {} has no animator; it counts as finished", GetSceneObject().Name(), i);
}

void UIPanel::OnDestroy()
{
    // A panel destroyed without its hide or deinitialisation must not leave handlers behind.
    m_subscribersContainer.FreeAllSubscribers();
    if (m_template.IsValid()) engine::Engine::Current().Extension<engine::AssetStore>().Release(m_template);
    // Cleared so that the same load cannot be released a second time.
    m_template = {};
}

void UIPanel::Initialize(std::shared_ptr<UIPanelData> data)
{
    m_baseData = std::move(data);
    // A derived panel has to call this before it subscribes. Under the earlier stage, None, a
    // subscription would outlast DeInitialize and end only in OnDestroy.
    m_currentSubscriptionStage = Utils::SubscriptionStage::Inactive;
}

void UIPanel::UpdatePanel(std::shared_ptr<UIPanelData> data)
{
    m_baseData = std::move(data);
}

void UIPanel::DeInitialize()
{
    m_baseData.reset();
    // Ends only the Inactive subscriptions; those of the Show stage were HidePanel's to free.
    m_subscribersContainer.FreeSubscribers(Utils::SubscriptionKey(Utils::SubscriptionStage::Inactive));
    m_currentSubscriptionStage = Utils::SubscriptionStage::None;
}

void UIPanel::InvokeHidePanel()
{
    // Goes through the manager because calling HidePanel on the panel itself would only animate it
    // and leave it listed as open.
    if (UIManager* manager = m_uiManager.Get()) manager->HidePanel(m_panelId, {}, false);
}

void UIPanel::ShowPanel(bool showInstance)
{
    // Set before the animation starts: without animators the routine reaches Show inside the call
    // below, and a later assignment would put it back to Showing for good.
    m_state = PanelState::Showing;
    m_currentSubscriptionStage = Utils::SubscriptionStage::Show;
    PlayAnimation(true, showInstance);
    if (m_signalBus) m_signalBus->Fire(ShowPanelSignal{this});
}

void UIPanel::HidePanel(bool hideInstance)
{
    m_state = PanelState::Hiding;
    PlayAnimation(false, hideInstance);
    m_subscribersContainer.FreeSubscribers(Utils::SubscriptionKey(Utils::SubscriptionStage::Show));
    // Subscriptions made from here on, including those from handlers of the signal below, last
    // until DeInitialize.
    m_currentSubscriptionStage = Utils::SubscriptionStage::Inactive;
    if (m_signalBus) m_signalBus->Fire(HidePanelSignal{this});
}

void UIPanel::PlayAnimation(bool show, bool instant)
{
    // A hide started during a show replaces it, and the reverse.
    if (m_animationCoroutine) StopRoutine(m_animationCoroutine);
    m_animationCoroutine = StartRoutine(AnimationRoutine(show, instant));
}

// Starts each animator once its own delay has passed, then waits until all have arrived. With
// delays of 0 and 0.05 and frames of 0.02 seconds, the first starts at once and the second at
// 0.06, three frames later. The instant flag is passed to the animators but does not shorten the
// delays.
engine::Routine UIPanel::AnimationRoutine(bool show, bool instant)
{
    // These point into m_animators, so that vector must not change while the routine runs.
    std::vector<const UIPanelAnimator*> waiting;
    waiting.reserve(m_animators.size());
    for (const UIPanelAnimator& animator : m_animators) waiting.push_back(&animator);

    float elapsed = 0.0f;
    while (!waiting.empty()) {
        std::erase_if(waiting, [show, instant, elapsed](const UIPanelAnimator* animator) {
            const UIPanelAnimator::Config& config = show ? animator->ShowConfig() : animator->HideConfig();
            if (config.Delay() > elapsed + DelayTolerance) return false;
            if (show) animator->PlayShow(instant);
            else animator->PlayHide(instant);
            return true;
        });
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Current().Time().DeltaTime();
    }
    while (!AnimatorsReached(show)) co_await engine::NextFrame{};

    m_animationCoroutine = {};
    m_state = show ? PanelState::Show : PanelState::Hide;
}

// An empty list counts as reached, which lets a panel without animators finish at once.
bool UIPanel::AnimatorsReached(bool show) const
{
    for (const UIPanelAnimator& animator : m_animators) {
        if (!animator.Animator()) continue;
        if (!(show ? animator.IsShow() : animator.IsHide())) return false;
    }
    return true;
}

} // namespace Orvex::Core::UI
