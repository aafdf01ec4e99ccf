#pragma once

#include "framework/ui/UIPanelData.h"

namespace Orvex::ResultScreen {

// The coin reward of the result screen, in the session record: the level controllers fill the
// win flag and the coins, the result screen the multiplier.
struct MoneyProfitData : Orvex::Core::UI::UIPanelData {
    int Multiplier = 0;
    bool IsWin = false;
    double SoftMoneyProfit = 0.0;
};

} // namespace Orvex::ResultScreen
