#pragma once

#include "framework/ui/AssetPathProviderAttribute.h"
#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/ChangePanelCommand.h"
#include "framework/ui/commands/HidePanelCommand.h"
#include "framework/ui/commands/LoadPanelCommand.h"
#include "framework/ui/commands/ShowPanelCommand.h"
#include "framework/ui/commands/UnloadPanelCommand.h"
#include "framework/ui/commands/UpdatePanelCommand.h"

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DiContainer;
class SignalBus;
class Transform;
} // namespace engine

namespace Orvex::Core::UI {

class PanelLayer;
class UIPanel;

// The only way a screen is shown, updated or hidden. A panel is named by the 32-hex id of its
// template; every request is carried out by a panel command that starts in the frame after the
// request. The manager owns each instance from the success of its show until its hide has run
// to the end (the instance is then destroyed and its template load released), and keeps the
// commands still running so that a second request for the same panel finds them.
class UIManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static const engine::FieldTable<UIManager>& Fields();

    // With the panel id, after a show completed.
    engine::Event<const std::string&> EventPanelShow;
    // With the id of the replaced panel, when a change has taken it off.
    engine::Event<const std::string&> EventPanelChange;
    // With the panel id, after a hide completed; the instance is destroyed by then.
    engine::Event<const std::string&> EventPanelHide;

    void Inject(engine::Injector& injector) override;

    // A panel open and Show gets the data one frame later as an update (no action, no event);
    // a show already under way is returned as it is, and this call's data and action are dropped.
    std::shared_ptr<PanelCommand> ShowPanel(std::string_view panelId, std::shared_ptr<UIPanelData> data = {},
        engine::DiContainer* container = nullptr, Action action = {}, bool showInstance = false);
    // Cancels a show under way; a panel already hiding ignores the request and its action.
    void HidePanel(std::string_view panelId, Action action = {}, bool hideInstance = false);
    void UpdatePanel(std::string_view panelId, std::shared_ptr<UIPanelData> data);
    void ChangePanel(std::string_view hidingPanelGuid, std::string_view showingPanelGuid, std::shared_ptr<UIPanelData> data,
        engine::DiContainer* container = nullptr, Action action = {}, bool changeInstance = false);
    void LoadPanel(std::string_view panelId, std::function<void(bool)> callback);

    bool IsShow(std::string_view panelId) const;
    UIPanel* TryGetPanel(std::string_view panelId) const;
    template <class T>
    T* TryGetPanel(std::string_view panelId) const
    {
        return dynamic_cast<T*>(TryGetPanel(panelId));
    }
    // The first open panel that is a T, in the order the panels opened.
    template <class T>
    T* TryGetPanel() const
    {
        for (const auto& [id, panel] : m_panels)
            if (T* found = dynamic_cast<T*>(panel.Get())) return found;
        return nullptr;
    }

    PanelLayer* GetOrCreateLayer(int order);
    // Removes and destroys the layer when it holds no panel.
    void TryDestroyLayer(PanelLayer& layer);

    std::optional<std::string> GetPanelNameById(std::string_view panelId) const;
    engine::Camera* UiCamera() const { return m_uiCamera.Get(); }
    // Where panels are instantiated when a caller names no container.
    engine::DiContainer& Container() const { return *m_container; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using OpenPanel = std::pair<std::string, engine::Ref<UIPanel>>;

    // False, after logging, when the container left the manager without its command factories.
    bool IsWired() const;
    template <class Command>
    std::shared_ptr<Command> FindInProgress(std::string_view panelId) const;
    void Register(const std::shared_ptr<PanelCommand>& command);
    void SetOpen(const std::string& panelId, UIPanel& panel);
    // Only while `panel` is still the entry: a newer instance under the same id stays.
    void RemoveOpen(std::string_view panelId, engine::ObjectId panel);
    // Runs the show now, or once a hide of the same panel still running has ended.
    void ExecuteShow(const std::shared_ptr<ShowPanelCommand>& command);
    std::shared_ptr<engine::Template> PanelLayerTemplate();

    engine::Ref<engine::Camera> m_uiCamera;
    std::vector<std::string> m_startPanels;
    engine::Ref<engine::Transform> m_layersRoot;
    // A built-in resource: a layer is needed at once when a panel is placed.
    std::string m_panelLayerPrefab;
    std::shared_ptr<engine::Template> m_panelLayerTemplate;
    std::map<int, engine::Ref<PanelLayer>> m_layers;
    std::vector<OpenPanel> m_panels; // in the order they opened
    std::vector<std::shared_ptr<PanelCommand>> m_commandsInProgress;
    std::vector<AssetPathProviderAttribute::Table> m_pathProviderTypes;
    std::vector<engine::Ref<UIPanel>> m_tickBuffer;

    engine::DiContainer* m_container = nullptr;
    LoadPanelCommand::Factory* m_loadPanelCommandFactory = nullptr;
    ShowPanelCommand::Factory* m_showPanelCommandFactory = nullptr;
    HidePanelCommand::Factory* m_hidePanelCommandFactory = nullptr;
    UnloadPanelCommand::Factory* m_unloadPanelCommandFactory = nullptr;
    ChangePanelCommand::Factory* m_changePanelCommandFactory = nullptr;
    UpdatePanelCommand::Factory* m_updatePanelCommandFactory = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
};

template <class Command>
std::shared_ptr<Command> UIManager::FindInProgress(std::string_view panelId) const
{
    for (const auto& command : m_commandsInProgress)
        if (command->PanelId() == panelId)
            if (auto typed = std::dynamic_pointer_cast<Command>(command)) return typed;
    return nullptr;
}

} // namespace Orvex::Core::UI
