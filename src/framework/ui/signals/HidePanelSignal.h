#pragma once

namespace Orvex::Core::UI {

class UIPanel;

// Fired by a panel as it begins to hide; the panel is only borrowed for the handler.
struct HidePanelSignal {
    UIPanel* Panel = nullptr;
};

} // namespace Orvex::Core::UI
