/*
 * Hands the stored record to the panel's UpdatePanel inside Start and completes within the same
 * call, with false when Panel() yields nothing.
 */
#include "framework/ui/commands/UpdatePanelCommand.h"

#include "framework/ui/UIPanel.h"

#include <utility>

namespace Orvex::Core::UI {

UpdatePanelCommand::UpdatePanelCommand(UIPanel* panel, std::shared_ptr<UIPanelData> data)
    : PanelCommand(panel)
    , m_uiPanelData(std::move(data))
{
}

void UpdatePanelCommand::Start()
{
    UIPanel* panel = Panel();
    if (!panel) {
        Complete(false);
        return;
    }
    panel->UpdatePanel(m_uiPanelData);
    Complete(true);
}

} // namespace Orvex::Core::UI
