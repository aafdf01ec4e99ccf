#pragma once

#include "framework/ui/UIPanel.h"

#include "engine/core/Event.h"

#include <string>

namespace Game {
class WeaponSetShopItemConfig;
}

namespace Game::UI {

// The HUD over every sub-level being played: the weapon-set row and the enemy previews, the
// pose-handle markers, the start button that begins the fight and the continue button after a
// won sub-level. The level controllers drive it; it answers through its two events and "OnPush".
class GamePanel : public Orvex::Core::UI::UIPanel {
public:
    // The player picked a weapon set in the row.
    engine::Event<const Game::WeaponSetShopItemConfig&> EventWeaponSetSelected;
    engine::Event<> EventContinueBtnClicked;

    // Opens the weapon-set row and the previews of the enemies the level set up.
    void ShowWeaponsWidget() {}
    // Kept for the enemy-pose phase; the HUD shows no stats.
    void SetupStats() {}
    void ShowContinueButton() {}
    void HideContinueButton() {}
    // The final stage's power bar and announcer; without them these do nothing.
    void ShowCatapultBar() {}
    void HideCatapultBar() {}
    void ShowAnnouncerWidget() {}
    void HideAnnouncerWidget() {}
    void ShowAnnouncerText(const std::string& announcerName) { (void)announcerName; }
};

} // namespace Game::UI
