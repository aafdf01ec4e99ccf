#pragma once

namespace Orvex::Core::UI {

class UIPanel;

// Fired by a panel as it begins to show; the panel is only borrowed for the handler.
struct ShowPanelSignal {
    UIPanel* Panel = nullptr;
};

} // namespace Orvex::Core::UI
