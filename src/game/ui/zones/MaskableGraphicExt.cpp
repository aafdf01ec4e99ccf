/*
 * Paints a UI graphic with a zone's gradient, given either the zone itself or a level from which
 * the config finds it.
 */
#include "game/ui/zones/MaskableGraphicExt.h"

#include "framework/helpers/MaterialExtension.h"

#include "engine/rendering/GraphicMaterial.h"
#include "engine/ui/Graphic.h"

namespace Game::UI::MaskableGraphicExt {

void SetupBgGradient(engine::Graphic& maskableGraphic, const ZonesConfig::ZoneItem& zoneItem)
{
    // The graphic gets its own material first, so the gradient does not spread to others drawn
    // with the same one.
    Orvex::Core::Utils::MaterialExtension::SetGradient(engine::GiveOwnMaterial(maskableGraphic), &zoneItem.CellBgGradient);
}

bool SetupBgGradient(engine::Graphic& maskableGraphic, int levelIndex, ZonesConfig& zonesConfig)
{
    const ZonesConfig::ZoneItem* zone = zonesConfig.GetZoneItem(levelIndex);
    if (!zone) return false;
    SetupBgGradient(maskableGraphic, *zone);
    return true;
}

} // namespace Game::UI::MaskableGraphicExt
