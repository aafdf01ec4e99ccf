/*
 * Carries the life cycle shared by the panel commands: Execute schedules, the next frame starts,
 * and Complete reports once. The flags for scheduled, started and cancelled guard these steps, so
 * a repeated or late call falls through without effect.
 */
#include "framework/ui/commands/PanelCommand.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"

#include <memory>
#include <utility>

namespace Orvex::Core::UI {

PanelCommand::PanelCommand(std::string panelId)
    : m_panelId(std::move(panelId))
{
}

PanelCommand::PanelCommand(UIPanel* panel)
    : m_panel(panel)
    , m_panelId(panel ? panel->PanelId() : std::string())
{
}

UIPanel* PanelCommand::Panel() const
{
    return m_panel.Get();
}

void PanelCommand::Execute()
{
    if (m_scheduled) return;
    // Locking the weak pointer gives null for a command not owned by a shared pointer, where
    // shared_from_this would throw.
    const std::shared_ptr<AbstractCommand> self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("{} for '{}' not executed: panel commands are made by their factories", engine::FullTypeNameOf(*this), m_panelId);
        return;
    }
    m_scheduled = true;
    // The scheduled start keeps the command alive until it comes.
    engine::Observables::NextFrame().Subscribe([self](const engine::Unit&) { static_cast<PanelCommand&>(*self).OnStartFrame(); });
}

void PanelCommand::OnStartFrame()
{
    if (m_canceled || m_started) return;
    // Set before Start, which may complete the command or lead to a Cancel whose CanCancel reads
    // this flag.
    m_started = true;
    Start();
}

void PanelCommand::Cancel()
{
    if (IsCompleted()) return;
    if (!CanCancel()) {
        engine::Log::Warning("{} for '{}' has started and can no longer be cancelled", engine::FullTypeNameOf(*this), m_panelId);
        return;
    }
    // Set before completing, so completion handlers already see the command as cancelled.
    m_canceled = true;
    Complete(false);
}

void PanelCommand::Complete(bool success)
{
    if (IsCompleted()) return;
    OnCompleted(success);
}

} // namespace Orvex::Core::UI
