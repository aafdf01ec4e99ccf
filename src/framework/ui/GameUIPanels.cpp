/*
 * Expands the panel list into name and id pairs held in static storage, so the returned span stays
 * valid.
 */
#include "framework/ui/GameUIPanels.h"

namespace Game {

std::span<const Orvex::Core::UI::AssetPathConstant> UIPanels::GetConstants()
{
#define PINFRAY_PANEL_ENTRY(name, id) {#name, name},
    static constexpr Orvex::Core::UI::AssetPathConstant constants[] = {PINFRAY_GAME_UI_PANELS(PINFRAY_PANEL_ENTRY)};
#undef PINFRAY_PANEL_ENTRY
    return constants;
}

} // namespace Game
