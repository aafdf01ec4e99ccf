#pragma once

#include "framework/ui/UIPanelData.h"

#include <functional>

namespace Orvex::ResultScreen {

// The final stage's defeat panel. Its screen is not built yet; the level shows it by id with
// this record, and does the panel's return itself while the panel cannot be shown.
class CustomLoseFinalPanel {
public:
    struct LoseFinalPanelData : Orvex::Core::UI::UIPanelData {
        // The player took the restart offer; the curtain is closed by then.
        std::function<void()> EventRestartFinal;
        // Coins the return to the menu pays.
        double SoftMoneyProfit = 0.0;
    };
};

} // namespace Orvex::ResultScreen
