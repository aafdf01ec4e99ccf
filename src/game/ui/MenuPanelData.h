#pragma once

#include "framework/ui/UIPanelData.h"

namespace Game::UI {

// What the main menu is shown with.
struct MenuPanelData : Orvex::Core::UI::UIPanelData {
    explicit MenuPanelData(bool levelCompleted = false)
        : LevelCompleted(levelCompleted)
    {
    }

    // The menu follows a won level.
    bool LevelCompleted;
};

} // namespace Game::UI
