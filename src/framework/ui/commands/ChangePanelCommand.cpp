/*
 * Swaps one panel for another by running a show command and a hide command that overlap. The show
 * starts first; its loaded event starts the hide, and its completion becomes the result of the
 * change. If the template does not load, the event is never raised and the old panel stays.
 */
#include "framework/ui/commands/ChangePanelCommand.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <utility>

namespace Orvex::Core::UI {

ChangePanelCommand::ChangePanelCommand(UIPanel* hidingPanel, std::string showingPanelGuid, engine::Camera* uiCamera,
    std::shared_ptr<UIPanelData> data, engine::DiContainer* container, bool isInstanceAnim)
    : PanelCommand(hidingPanel)
    , m_showingPanelGuid(std::move(showingPanelGuid))
    , m_uiCamera(uiCamera)
    , m_data(std::move(data))
    , m_container(container)
    , m_isInstanceAnim(isInstanceAnim)
{
}

void ChangePanelCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_showPanelCommandFactory);
    injector.Get(m_hidePanelCommandFactory);
}

void ChangePanelCommand::Start()
{
    if (!m_showPanelCommandFactory || !m_hidePanelCommandFactory) {
        engine::Log::Error("ChangePanelCommand: '{}' not changed: no panel command factories", PanelId());
        Complete(false);
        return;
    }
    m_show = m_showPanelCommandFactory->Create(m_showingPanelGuid, m_uiCamera.Get(), m_data, m_container, m_isInstanceAnim);
    // Weak: the show lives inside this command.
    const std::weak_ptr<AbstractCommand> self = weak_from_this();
    // Both handlers are attached before Execute, so neither the event nor the completion can be
    // missed.
    m_show->PanelLoadedEvent.Add([self] {
        if (const auto change = self.lock()) static_cast<ChangePanelCommand&>(*change).StartHide();
    });
    m_show->AddCompleted([self](Commands::ICommand&, bool success) {
        if (const auto change = self.lock()) static_cast<ChangePanelCommand&>(*change).Complete(success);
    });
    m_show->Execute();
}

void ChangePanelCommand::StartHide()
{
    m_hideStarted = true;
    // No reference is kept: the scheduled start keeps the hide alive. Its result is not awaited,
    // so the change may complete while the old panel is still leaving.
    m_hidePanelCommandFactory->Create(Panel(), m_isInstanceAnim)->Execute();
}

} // namespace Orvex::Core::UI
