#pragma once

#include "framework/ui/UIPanelData.h"

namespace Game {
class PersonSkinShopItemConfig;
}

namespace UI::Panels {

// What the bonus level's reward panel offers: a skin with its weapon sets, or none for coins.
// The bonus level fills it when its chest opens; the result screen passes it on unchanged.
struct BonusLevelGiftPanelData : Orvex::Core::UI::UIPanelData {
    // Owned by the rewards catalogue, which outlives every panel.
    const Game::PersonSkinShopItemConfig* personShopItemsConfig = nullptr;
};

} // namespace UI::Panels
