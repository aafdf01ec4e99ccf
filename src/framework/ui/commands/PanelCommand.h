#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Orvex::Core::UI {

class UIPanel;

// A request to the panel manager, carried out from the frame after Execute (never inside the
// requesting call, so a handler that runs synchronously there can still cancel it). It completes
// once: with its outcome, or with failure when it is cancelled.
class PanelCommand : public Commands::AbstractCommand {
public:
    // The instance worked on; none until a show has made it, or once it is destroyed.
    UIPanel* Panel() const;
    const std::string& PanelId() const { return m_panelId; }
    bool Canceled() const { return m_canceled; }

    // Schedules the start for the next frame; executing again changes nothing.
    void Execute() override;
    // Completes at once with failure; a command cancelled before its start never starts.
    void Cancel();

protected:
    explicit PanelCommand(std::string panelId);
    // Takes the panel's id; a missing panel gives an empty id.
    explicit PanelCommand(UIPanel* panel);

    virtual void Start() = 0;
    // Whether Cancel may still stop the command.
    virtual bool CanCancel() const { return true; }
    bool Started() const { return m_started; }
    // The first call decides the outcome; later ones are ignored.
    void Complete(bool success);

    engine::Ref<UIPanel> m_panel;

private:
    void OnStartFrame();

    std::string m_panelId;
    bool m_canceled = false;
    bool m_scheduled = false;
    bool m_started = false;
};

} // namespace Orvex::Core::UI
