/*
 * Starts the panel's hide, polls its state on each update and hands the hidden panel to an unload
 * command, whose result becomes its own. The update subscription keeps the command alive while the
 * animation runs, and the unload's callback does so afterwards.
 */
#include "framework/ui/commands/HidePanelCommand.h"

#include "framework/ui/UIPanel.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"

#include <memory>

namespace Orvex::Core::UI {

HidePanelCommand::HidePanelCommand(UIPanel* panel, bool isInstanceAnim)
    : PanelCommand(panel)
    , m_isInstanceAnim(isInstanceAnim)
{
}

void HidePanelCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_unloadPanelCommandFactory);
}

void HidePanelCommand::Start()
{
    UIPanel* panel = Panel();
    if (!panel) {
        // Gone already: nothing is left on screen.
        Complete(true);
        return;
    }
    const std::shared_ptr<AbstractCommand> self = shared_from_this();
    m_disposable = engine::Observables::EveryUpdate().Subscribe([self](const std::int64_t&) {
        static_cast<HidePanelCommand&>(*self).CheckHidden();
    });
    panel->HidePanel(m_isInstanceAnim);
}

void HidePanelCommand::CheckHidden()
{
    UIPanel* panel = Panel();
    // A panel destroyed during its hide counts as hidden. The unload is then made with null and
    // reports success.
    if (panel && panel->State() != UIPanel::PanelState::Hide) return;
    // Polling ends before the unload is scheduled; the unload starts a frame later, and another
    // check in between would create a second one.
    m_disposable->Dispose();
    if (!m_unloadPanelCommandFactory) {
        engine::Log::Error("HidePanelCommand: panel '{}' not unloaded: no unload factory", PanelId());
        Complete(false);
        return;
    }
    const std::shared_ptr<UnloadPanelCommand> unload = m_unloadPanelCommandFactory->Create(panel);
    // The unload keeps this command alive until it reports.
    const std::shared_ptr<AbstractCommand> self = shared_from_this();
    unload->AddCompleted([self](Commands::ICommand&, bool success) { static_cast<HidePanelCommand&>(*self).Complete(success); });
    unload->Execute();
}

} // namespace Orvex::Core::UI
