#pragma once

#include "framework/subscriptions/SubscribersContainer.h"
#include "framework/ui/UIPanelAnimator.h"
#include "framework/ui/UIPanelData.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SignalBus;
}

namespace Orvex::Core::UI {

class UIManager;

// The root behaviour of every screen template. The panel manager gives the instance its id,
// data, canvas and camera; the panel plays its animators' show and hide and reports, through
// State, when all of them have reached their end state. Subscriptions made through Subscribe are
// filed by stage: those made while shown end with the hide, those made after Initialize end with
// DeInitialize, and any left end when the panel is destroyed.
// A derived panel that overrides Inject calls UIPanel::Inject first.
class UIPanel : public engine::Behaviour {
public:
    enum class PanelState { Hide = 0, Show = 1, Hiding = 2, Showing = 3 };

    static const engine::FieldTable<UIPanel>& Fields();

    void Inject(engine::Injector& injector) override;

    virtual void Initialize(std::shared_ptr<UIPanelData> data);
    virtual void UpdatePanel(std::shared_ptr<UIPanelData> data);
    virtual void DeInitialize();
    // Called by the manager every frame while the panel is open.
    virtual void Tick() {}
    // A panel without animators is Show (or Hide) when these return.
    virtual void ShowPanel(bool showInstance);
    virtual void HidePanel(bool hideInstance);
    virtual int GetPanelOrder() const { return m_layerOrder; }

    // Asks the manager to hide this panel, animated; close buttons call it.
    void InvokeHidePanel();

    template <class Source, class Callback>
    void Subscribe(const Source& reactProp, Callback callback)
    {
        m_subscribersContainer.Subscribe(reactProp, std::move(callback), Utils::SubscriptionKey(m_currentSubscriptionStage));
    }
    template <class Source, class Callback>
    void Subscribe(const Source& reactProp, Callback callback, Utils::SubscriptionKey subscriptionKey)
    {
        m_subscribersContainer.Subscribe(reactProp, std::move(callback), subscriptionKey);
    }
    void FreeSubscribers() { m_subscribersContainer.FreeSubscribers(Utils::SubscriptionKey(m_currentSubscriptionStage)); }
    void FreeSubscribers(Utils::SubscriptionKey subscriptionKey) { m_subscribersContainer.FreeSubscribers(subscriptionKey); }

    const std::string& PanelId() const { return m_panelId; }
    const std::shared_ptr<UIPanelData>& BaseData() const { return m_baseData; }
    PanelState State() const { return m_state; }
    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }
    engine::Camera* UiCamera() const { return m_uiCamera.Get(); }
    Utils::SubscriptionStage CurrentSubscriptionStage() const { return m_currentSubscriptionStage; }
    Utils::SubscribersContainer& SubscribersContainer() { return m_subscribersContainer; }
    UIManager* UiManager() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::SignalBus* SignalBus() const { return m_signalBus; }

private:
    friend class ShowPanelCommand;

    // Seconds of summed frame time are floats; this keeps a delay of exactly N frames from starting a frame late.
    static constexpr float DelayTolerance = 1e-5f;

    void PlayAnimation(bool show, bool instant);
    engine::Routine AnimationRoutine(bool show, bool instant);
    bool AnimatorsReached(bool show) const;

    int m_layerOrder = 1;
    std::vector<UIPanelAnimator> m_animators;
    engine::Ref<UIManager> m_uiManager;
    engine::SignalBus* m_signalBus = nullptr;
    engine::RoutineHandle m_animationCoroutine;
    std::string m_panelId;
    std::shared_ptr<UIPanelData> m_baseData;
    PanelState m_state = PanelState::Hide;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Ref<engine::Camera> m_uiCamera;
    Utils::SubscriptionStage m_currentSubscriptionStage = Utils::SubscriptionStage::None;
    Utils::SubscribersContainer m_subscribersContainer;
    // The show's load of this panel's template, released when the instance goes.
    engine::AssetHandle<engine::Template> m_template;
};

} // namespace Orvex::Core::UI
