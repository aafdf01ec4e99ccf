/*
 * Turns requests that name a panel by id into commands and keeps the books on what is open and
 * what is still running. A request checks the wiring, looks for a running command of the same id,
 * then creates a command, attaches a completion handler, registers it and executes it. The
 * completion handlers, not the requests, change the list of open panels and raise the events. They
 * hold the manager by reference, so one that fires after the manager is destroyed does nothing.
 * Layers are created on demand per order and destroyed once empty.
 */
#include "framework/ui/UIManager.h"

#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/signals/StartHidePanelSignal.h"
#include "framework/ui/signals/StartShowPanelSignal.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::Core::UI {

using Commands::ICommand;

const engine::FieldTable<UIManager>& UIManager::Fields()
{
    static const auto table = engine::FieldTable<UIManager>{}
                                  .Add("m_uiCamera", &UIManager::m_uiCamera)
                                  .Add("m_startPanels", &UIManager::m_startPanels)
                                  .Add("m_layersRoot", &UIManager::m_layersRoot)
                                  .Add("m_panelLayerPrefab", &UIManager::m_panelLayerPrefab);
    return table;
}

// Has to run before any request, since IsWired refuses them until the container and all six
// factories are set. The signal bus is not part of that check, which is why it is tested for null
// before each Fire.
void UIManager::Inject(engine::Injector& injector)
{
    m_container = &injector.Container();
    injector.Get(m_loadPanelCommandFactory);
    injector.Get(m_showPanelCommandFactory);
    injector.Get(m_hidePanelCommandFactory);
    injector.Get(m_unloadPanelCommandFactory);
    injector.Get(m_changePanelCommandFactory);
    injector.Get(m_updatePanelCommandFactory);
    injector.Get(m_signalBus);
    m_pathProviderTypes = AssetPathProviderAttribute::MarkedTables();
}

void UIManager::Start()
{
    for (const std::string& panelId : m_startPanels) ShowPanel(panelId, {}, nullptr, {}, false);
}

void UIManager::Update()
{
    // A tick may ask for more panels; the list is walked as it stood.
    m_tickBuffer.clear();
    for (const auto& [id, panel] : m_panels) m_tickBuffer.push_back(panel);
    // The buffer holds references rather than pointers, so a panel destroyed by an earlier Tick in
    // this same pass reads as null and is skipped.
    for (const engine::Ref<UIPanel>& panel : m_tickBuffer)
        if (UIPanel* live = panel.Get()) live->Tick();
}

void UIManager::OnDestroy()
{
    // No frame may come after this one, so whatever is still open is unloaded now, newest first.
    // Commands still running find the manager gone and end without it.
    m_commandsInProgress.clear();
    while (!m_panels.empty()) {
        UIPanel* panel = m_panels.back().second.Get();
        // The entry goes before the unload runs, so a lookup made during the unload no longer
        // finds this panel, and the loop shrinks by one each round whether or not the instance
        // still exists.
        m_panels.pop_back();
        // Made by hand: the container may already be gone.
        if (panel) UnloadPanelCommand(panel).UnloadNow();
    }
}

std::shared_ptr<PanelCommand> UIManager::ShowPanel(
    std::string_view panelId, std::shared_ptr<UIPanelData> data, engine::DiContainer* container, Action action, bool showInstance)
{
    if (!IsWired()) return nullptr;
    const std::string id(panelId);
    // Only a finished show counts here. A panel that is tracked but hiding falls through and gets
    // a new show, which ExecuteShow holds back until the hide has ended.
    if (IsShow(id)) {
        std::shared_ptr<UpdatePanelCommand> update = m_updatePanelCommandFactory->Create(TryGetPanel(id), std::move(data));
        Register(update);
        update->Execute();
        return update;
    }
    if (std::shared_ptr<ShowPanelCommand> running = FindInProgress<ShowPanelCommand>(id)) return running;

    std::shared_ptr<ShowPanelCommand> command =
        m_showPanelCommandFactory->Create(id, UiCamera(), std::move(data), container ? container : m_container, showInstance);
    const engine::Ref<UIManager> self(this);
    command->AddCompleted([self, id, action = std::move(action)](ICommand& completed, bool success) {
        UIManager* manager = self.Get();
        UIPanel* panel = static_cast<ShowPanelCommand&>(completed).Panel();
        if (!manager || !success || !panel) return;
        // The entry is set first, so both the action and the handlers of EventPanelShow can
        // already find the panel through TryGetPanel.
        manager->SetOpen(id, *panel);
        if (action) action();
        manager->EventPanelShow.Raise(id);
    });
    // Registered before it executes, because a show that has to wait for a hide is found, and can
    // be cancelled, only through the list of running commands.
    Register(command);
    ExecuteShow(command);
    // Fired even when the show is still waiting for a hide, so a handler can't assume that the
    // command has begun.
    if (m_signalBus) m_signalBus->Fire(StartShowPanelSignal{id});
    return command;
}

void UIManager::ExecuteShow(const std::shared_ptr<ShowPanelCommand>& command)
{
    const std::shared_ptr<HidePanelCommand> hide = FindInProgress<HidePanelCommand>(command->PanelId());
    if (!hide) {
        command->Execute();
        return;
    }
    // Two instances under one id would fight over its entry, so the new one waits for the old
    // one to go. A hide that was cancelled leaves the panel open, and the waiting show is dropped.
    const engine::Ref<UIManager> self(this);
    // Held weakly so that the hide's handler does not keep the show alive. The list of running
    // commands owns it, and once OnDestroy has cleared that list the lock may come back empty.
    const std::weak_ptr<ShowPanelCommand> waiting = command;
    hide->AddCompleted([self, waiting](ICommand&, bool) {
        const std::shared_ptr<ShowPanelCommand> show = waiting.lock();
        UIManager* manager = self.Get();
        // HidePanel may have cancelled the show while it waited, and a cancelled show must not be
        // executed.
        if (!show || !manager || show->Canceled()) return;
        if (manager->TryGetPanel(show->PanelId())) show->Cancel();
        else show->Execute();
    });
}

void UIManager::HidePanel(std::string_view panelId, Action action, bool hideInstance)
{
    if (!IsWired()) return;
    const std::string id(panelId);
    if (FindInProgress<HidePanelCommand>(id)) {
        // The latest request wins over a show still waiting for this hide.
        if (std::shared_ptr<ShowPanelCommand> waiting = FindInProgress<ShowPanelCommand>(id)) waiting->Cancel();
        return;
    }
    // A panel is tracked only after its show succeeded, so for a first show still under way the
    // cancel is the whole job and the lookup below finds nothing.
    if (std::shared_ptr<ShowPanelCommand> showing = FindInProgress<ShowPanelCommand>(id)) showing->Cancel();
    UIPanel* panel = TryGetPanel(id);
    if (!panel) return;

    std::shared_ptr<HidePanelCommand> command = m_hidePanelCommandFactory->Create(panel, hideInstance);
    const engine::Ref<UIManager> self(this);
    // Taken now because the instance may be destroyed by the time the command completes. The id
    // still lets RemoveOpen tell this instance from a later one under the same panel id.
    const engine::ObjectId hidden = panel->Id();
    command->AddCompleted([self, id, hidden, action = std::move(action)](ICommand&, bool success) {
        UIManager* manager = self.Get();
        if (!manager || !success) return;
        manager->RemoveOpen(id, hidden);
        if (action) action();
        manager->EventPanelHide.Raise(id);
    });
    Register(command);
    command->Execute();
    // Delivered before this call returns and before the command can start, so a handler can
    // still keep the panel by cancelling the command.
    if (m_signalBus) m_signalBus->Fire(StartHidePanelSignal{id, command});
}

// Applies to a tracked panel in whatever state it is, not just Show. An id that is not open is
// ignored without a log entry, as the lookup comes before the wiring check.
void UIManager::UpdatePanel(std::string_view panelId, std::shared_ptr<UIPanelData> data)
{
    UIPanel* panel = TryGetPanel(panelId);
    if (!panel || !IsWired()) return;
    std::shared_ptr<UpdatePanelCommand> command = m_updatePanelCommandFactory->Create(panel, std::move(data));
    Register(command);
    command->Execute();
}

void UIManager::ChangePanel(std::string_view hidingPanelGuid, std::string_view showingPanelGuid, std::shared_ptr<UIPanelData> data,
    engine::DiContainer* container, Action action, bool changeInstance)
{
    UIPanel* hiding = TryGetPanel(hidingPanelGuid);
    // The panel to replace must be open. Otherwise nothing is shown either, and the action is not
    // called.
    if (!hiding || !IsWired()) return;
    std::shared_ptr<ChangePanelCommand> command = m_changePanelCommandFactory->Create(
        hiding, std::string(showingPanelGuid), UiCamera(), std::move(data), container ? container : m_container, changeInstance);
    const engine::Ref<UIManager> self(this);
    const engine::ObjectId replaced = hiding->Id();
    command->AddCompleted([self, id = std::string(hidingPanelGuid), replaced, action = std::move(action)](ICommand& completed, bool success) {
        UIManager* manager = self.Get();
        if (!manager) return;
        auto& change = static_cast<ChangePanelCommand&>(completed);
        // Unlike in ShowPanel and HidePanel, the action runs whether or not the command succeeded,
        // and before the list of open panels is brought up to date.
        if (action) action();
        // The old panel stays open and tracked when the new template never loaded.
        if (change.HideStarted()) manager->RemoveOpen(id, replaced);
        if (UIPanel* shown = change.ShownPanel(); success && shown) manager->SetOpen(change.ShowingPanelGuid(), *shown);
        // Depends on the hide alone: if the old panel was taken off but the new one failed to
        // show, the event is still raised, with the old panel's id.
        if (change.HideStarted()) manager->EventPanelChange.Raise(id);
    });
    Register(command);
    command->Execute();
}

void UIManager::LoadPanel(std::string_view panelId, std::function<void(bool)> callback)
{
    if (!IsWired()) {
        if (callback) callback(false);
        return;
    }
    // This command is not registered, so FindInProgress and OnDestroy don't see it, and two loads
    // of one id run as two separate commands.
    std::shared_ptr<LoadPanelCommand> command = m_loadPanelCommandFactory->Create(std::string(panelId));
    command->AddCompleted([callback = std::move(callback)](ICommand&, bool success) {
        if (callback) callback(success);
    });
    command->Execute();
}

// A panel whose show animation is still playing is Showing, not Show, and gives false here
// although TryGetPanel returns it.
bool UIManager::IsShow(std::string_view panelId) const
{
    const UIPanel* panel = TryGetPanel(panelId);
    return panel && panel->State() == UIPanel::PanelState::Show;
}

// Null means either no entry or an entry whose instance has been destroyed, so callers need only
// the one check.
UIPanel* UIManager::TryGetPanel(std::string_view panelId) const
{
    for (const auto& [id, panel] : m_panels)
        if (id == panelId) return panel.Get();
    return nullptr;
}

// Returns the live layer of this order or makes one. An entry whose layer was destroyed elsewhere
// reads as null, falls through to creation and is overwritten at the end. Null comes back when the
// template, the container or the PanelLayer component on the instance's root is absent.
PanelLayer* UIManager::GetOrCreateLayer(int order)
{
    if (const auto found = m_layers.find(order); found != m_layers.end())
        if (PanelLayer* layer = found->second.Get()) return layer;

    const std::shared_ptr<engine::Template> layerTemplate = PanelLayerTemplate();
    if (!layerTemplate || !m_container) return nullptr;
    engine::Transform* root = m_layersRoot.Get();
    engine::SceneObject* instance = layerTemplate->Instantiate(*m_container, root ? root : &GetTransform());
    PanelLayer* layer = instance ? instance->GetComponent<PanelLayer>() : nullptr;
    if (!layer) {
        // Removes the unusable instance at once, or each failed attempt would leave another object
        // under the root.
        if (instance) engine::DestroyImmediate(instance);
        engine::Log::Error("UIManager: no layer for order {}: '{}' holds no PanelLayer on its root", order, m_panelLayerPrefab);
        return nullptr;
    }
    layer->SetLayer(order);
    m_layers[order] = layer;
    return layer;
}

void UIManager::TryDestroyLayer(PanelLayer& layer)
{
    if (layer.HasPanel()) return;
    // Must come before the destruction: afterwards the reference would read as null, match nothing
    // and leave a dead entry in the map. The caller's reference is dead too once this method has
    // destroyed the layer.
    std::erase_if(m_layers, [&layer](const auto& entry) { return entry.second.Get() == &layer; });
    engine::DestroyImmediate(&layer.GetSceneObject());
}

// Searches the constants backwards, from value to name, and takes the first match in table order.
// A miss is logged as an error, so this is a poor way to test whether an id exists.
std::optional<std::string> UIManager::GetPanelNameById(std::string_view panelId) const
{
    for (const AssetPathProviderAttribute::Table& table : m_pathProviderTypes)
        for (const AssetPathConstant& constant : table.constants)
            if (constant.value == panelId) return std::string(constant.name);
    engine::Log::Error("Not found PanelName by PanelId {}", panelId);
    return std::nullopt;
}

bool UIManager::IsWired() const
{
    const bool wired = m_container && m_loadPanelCommandFactory && m_showPanelCommandFactory && m_hidePanelCommandFactory &&
        m_unloadPanelCommandFactory && m_changePanelCommandFactory && m_updatePanelCommandFactory;
    if (!wired) engine::Log::Error("UIManager: request refused: it was not injected with its container and panel command factories");
    return wired;
}

// Keeps the command alive and findable until it completes, with success or without. The handler
// captures a raw pointer that is only compared, never dereferenced; a shared pointer there would
// make the command own itself through its own handler.
void UIManager::Register(const std::shared_ptr<PanelCommand>& command)
{
    m_commandsInProgress.push_back(command);
    const engine::Ref<UIManager> self(this);
    const PanelCommand* registered = command.get();
    command->AddCompleted([self, registered](ICommand&, bool) {
        if (UIManager* manager = self.Get())
            std::erase_if(manager->m_commandsInProgress, [registered](const auto& running) { return running.get() == registered; });
    });
}

void UIManager::SetOpen(const std::string& panelId, UIPanel& panel)
{
    for (auto& [id, open] : m_panels) {
        if (id != panelId) continue;
        // Replacing in place keeps one entry per id and its position: with A, B and C open,
        // setting B again leaves it second, so OnDestroy still unloads C first.
        open = &panel;
        return;
    }
    m_panels.emplace_back(panelId, &panel);
}

void UIManager::RemoveOpen(std::string_view panelId, engine::ObjectId panel)
{
    // Both parts must match. If instance 7 was hidden but the entry now refers to instance 9 under
    // the same panel id, nothing is removed.
    std::erase_if(m_panels, [panelId, panel](const OpenPanel& open) { return open.first == panelId && open.second.Id() == panel; });
}

std::shared_ptr<engine::Template> UIManager::PanelLayerTemplate()
{
    // Loaded on first need and kept. A load that gave nothing is tried again on the next call.
    if (!m_panelLayerTemplate)
        m_panelLayerTemplate = engine::Engine::Current().Extension<engine::AssetStore>().LoadResource<engine::Template>(m_panelLayerPrefab);
    return m_panelLayerTemplate;
}

} // namespace Orvex::Core::UI
