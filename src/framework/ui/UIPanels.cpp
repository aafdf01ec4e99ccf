/*
 * Expands the panel list into a compile-time table of name and id pairs, returned as a span over
 * static storage.
 */
#include "framework/ui/UIPanels.h"

namespace Orvex::Core::UI {

std::span<const AssetPathConstant> UIPanels::GetConstants()
{
#define ORVEX_PANEL_ENTRY(name, id) {#name, name},
    static constexpr AssetPathConstant constants[] = {ORVEX_FRAMEWORK_UI_PANELS(ORVEX_PANEL_ENTRY)};
#undef ORVEX_PANEL_ENTRY
    return constants;
}

} // namespace Orvex::Core::UI
