#pragma once

#include <string>

namespace Orvex::Core::UI {

// Fired by the manager once a new show of the panel has been scheduled.
struct StartShowPanelSignal {
    std::string PanelId;
};

} // namespace Orvex::Core::UI
