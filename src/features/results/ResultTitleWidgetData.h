#pragma once

#include "framework/ui/UIPanelData.h"

namespace Orvex::ResultScreen {

// What the result screen's title reads of the session record.
struct ResultTitleWidgetData : Orvex::Core::UI::UIPanelData {
    bool IsWin = false;
};

} // namespace Orvex::ResultScreen
