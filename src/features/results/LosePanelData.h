#pragma once

#include "framework/ui/UIPanelData.h"

#include <functional>

namespace Orvex::ResultScreen::UI::Data {

// What the owner of a lose panel wants done when the player declines the offer.
struct LosePanelData : Orvex::Core::UI::UIPanelData {
    std::function<void()> EventReturnToMenu;
};

// The free-restart variant of the lose panel asks nothing more.
struct RestartPanelData : LosePanelData {};

} // namespace Orvex::ResultScreen::UI::Data
