#pragma once

#include <memory>
#include <string>

namespace Orvex::Core::UI {

class HidePanelCommand;

// Fired by the manager once a hide has been scheduled, before it can start: a handler that wants
// the panel to stay cancels the carried command there and then.
struct StartHidePanelSignal {
    std::string PanelId;
    std::shared_ptr<HidePanelCommand> Command;
};

} // namespace Orvex::Core::UI
