#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/HidePanelCommand.h"
#include "framework/ui/commands/PanelCommand.h"
#include "framework/ui/commands/ShowPanelCommand.h"

#include "engine/di/Factory.h"
#include "engine/rendering/Camera.h"

#include <memory>
#include <string>

namespace engine {
class DiContainer;
class Injector;
} // namespace engine

namespace Orvex::Core::UI {

// Replaces an open panel: shows the new one and, as soon as its template is in memory, starts
// hiding the old one. Completes with the show's result.
class ChangePanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<ChangePanelCommand, UIPanel*, std::string, engine::Camera*, std::shared_ptr<UIPanelData>,
                        engine::DiContainer*, bool> {};

    ChangePanelCommand(UIPanel* hidingPanel, std::string showingPanelGuid, engine::Camera* uiCamera, std::shared_ptr<UIPanelData> data,
        engine::DiContainer* container, bool isInstanceAnim);

    void Inject(engine::Injector& injector);

    const std::string& ShowingPanelGuid() const { return m_showingPanelGuid; }
    // Whether the old panel has begun to go; it has not when the new template failed to load.
    bool HideStarted() const { return m_hideStarted; }
    // The new panel, once shown.
    UIPanel* ShownPanel() const { return m_show ? m_show->Panel() : nullptr; }

protected:
    void Start() override;

private:
    void StartHide();

    std::string m_showingPanelGuid;
    engine::Ref<engine::Camera> m_uiCamera;
    std::shared_ptr<UIPanelData> m_data;
    engine::DiContainer* m_container;
    bool m_isInstanceAnim;
    ShowPanelCommand::Factory* m_showPanelCommandFactory = nullptr;
    HidePanelCommand::Factory* m_hidePanelCommandFactory = nullptr;
    std::shared_ptr<ShowPanelCommand> m_show;
    bool m_hideStarted = false;
};

} // namespace Orvex::Core::UI
