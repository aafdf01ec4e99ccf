/*
 * Takes a panel from its id to being visible: load the template, check its prototype, instantiate
 * it into a layer, initialise it and poll until its state is Show. Each wait holds a reference to
 * the command through its callback. A cancel can arrive during any wait, so each later step checks
 * for it and cleans up what exists by then: the template before the instance is made, the instance
 * afterwards.
 */
#include "framework/ui/commands/ShowPanelCommand.h"

#include "framework/assets/AssetsProvider.h"
#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/commands/UnloadPanelCommand.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Orvex::Core::UI {

ShowPanelCommand::ShowPanelCommand(std::string panelId, engine::Camera* uiCamera, std::shared_ptr<UIPanelData> data,
    engine::DiContainer* container, bool isInstanceAnim)
    : PanelCommand(std::move(panelId))
    , m_uiCamera(uiCamera)
    , m_data(std::move(data))
    , m_container(container)
    , m_isInstanceAnim(isInstanceAnim)
{
}

void ShowPanelCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_assetsProvider);
    UIManager* manager = nullptr;
    injector.Get(manager);
    // Kept as a Ref rather than a raw pointer, because the manager may be gone by the time the
    // load returns.
    m_uiManager = manager;
}

void ShowPanelCommand::Start()
{
    if (!m_assetsProvider) {
        Fail("no asset provider");
        return;
    }
    m_template = m_assetsProvider->LoadByGuid<engine::Template>(PanelId());
    // The load keeps the command alive until it returns.
    const std::shared_ptr<AbstractCommand> self = shared_from_this();
    m_template.AddCompleted([self](const engine::AssetHandle<engine::Template>&) {
        static_cast<ShowPanelCommand&>(*self).OnTemplateLoaded();
    });
}

void ShowPanelCommand::OnTemplateLoaded()
{
    // A cancel has already reported the failure.
    if (Canceled()) {
        ReleaseTemplate();
        return;
    }
    // A null result means that the load failed; the handle's error then becomes the logged reason.
    const engine::Template* panelTemplate = m_template.Result();
    if (!panelTemplate) {
        Fail(m_template.Error());
        return;
    }
    m_panelLoaded = true;
    PanelLoadedEvent.Raise();
    // Handlers of the event run inside Raise and may cancel this command, so the flag is checked
    // again before anything is instantiated.
    if (Canceled()) {
        ReleaseTemplate();
        return;
    }

    UIManager* manager = m_uiManager.Get();
    const engine::SceneObject* prototype = panelTemplate->Prototype();
    // The prototype is read first because its order decides the layer, and the layer must exist as
    // the parent before the instance is made.
    const UIPanel* prototypePanel = prototype ? prototype->GetComponent<UIPanel>() : nullptr;
    if (!manager || !prototypePanel) {
        Fail(manager ? "the template holds no UIPanel on its root" : "the panel manager is gone");
        return;
    }
    PanelLayer* layer = manager->GetOrCreateLayer(prototypePanel->GetPanelOrder());
    if (!layer) {
        Fail("no layer for its order");
        return;
    }

    engine::DiContainer& container = m_container ? *m_container : manager->Container();
    engine::SceneObject* instance = panelTemplate->Instantiate(container, &layer->GetTransform());
    UIPanel* panel = instance ? instance->GetComponent<UIPanel>() : nullptr;
    if (!panel) {
        // No panel has taken over the instance at this point, so it is destroyed here; Fail then
        // releases the template.
        if (instance) engine::DestroyImmediate(instance);
        Fail("its instance holds no UIPanel");
        return;
    }
    m_panel = panel;
    // The instance owns the load from here on and gives it back when it is destroyed.
    panel->m_template = std::exchange(m_template, {});
    // The first drawn frame already shows the animation's first pose.
    if (engine::Animator* animator = instance->GetComponentInChildren<engine::Animator>()) animator->Update(0.0f);

    // The panel gets its layer, id, canvas and camera before Initialize, so that its
    // initialisation can already use them.
    layer->AddPanel(*panel);
    panel->m_panelId = PanelId();
    panel->m_canvas = layer->Canvas();
    panel->m_canvasScaler = layer->CanvasScaler();
    panel->m_uiCamera = m_uiCamera;
    panel->Initialize(m_data);

    const std::shared_ptr<AbstractCommand> self = shared_from_this();
    // Checking starts before ShowPanel is called and goes on with each update until the panel is
    // shown, destroyed or the command cancelled.
    m_disposable = engine::Observables::EveryUpdate().Subscribe([self](const std::int64_t&) {
        static_cast<ShowPanelCommand&>(*self).CheckShown();
    });
    panel->ShowPanel(m_isInstanceAnim);
}

void ShowPanelCommand::CheckShown()
{
    UIPanel* panel = Panel();
    // The cancel has already completed the command with failure, so this branch only cleans up.
    // Tweens on the scene object are killed before it is destroyed, so none goes on working on it.
    if (Canceled()) {
        m_disposable->Dispose();
        if (panel) {
            engine::Tweens::KillTarget(&panel->GetSceneObject());
            UnloadPanelCommand::Unload(*panel, m_uiManager.Get());
        }
        return;
    }
    if (!panel) {
        m_disposable->Dispose();
        // The template handle was moved to the panel earlier, so Fail has nothing to release here
        // and only logs and completes.
        Fail("its instance was destroyed before it was shown");
        return;
    }
    if (panel->State() != UIPanel::PanelState::Show) return;
    m_disposable->Dispose();
    Complete(true);
}

void ShowPanelCommand::Fail(std::string_view reason)
{
    engine::Log::Error("ShowPanelCommand: panel '{}' not shown: {}", PanelId(), reason);
    // Released before completing, so completion handlers run when this command no longer holds the
    // template.
    ReleaseTemplate();
    Complete(false);
}

void ShowPanelCommand::ReleaseTemplate()
{
    // Clearing the handle afterwards keeps a second call from releasing the same load twice.
    if (m_template.IsValid()) engine::Engine::Current().Extension<engine::AssetStore>().Release(m_template);
    m_template = {};
}

} // namespace Orvex::Core::UI
