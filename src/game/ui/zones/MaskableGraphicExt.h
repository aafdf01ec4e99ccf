#pragma once

#include "game/ui/zones/ZonesConfig.h"

namespace engine {
class Graphic;
}

namespace Game::UI::MaskableGraphicExt {

// Gives the graphic a material of its own carrying the zone's cell gradient.
void SetupBgGradient(engine::Graphic& maskableGraphic, const ZonesConfig::ZoneItem& zoneItem);
// The same with the zone of the level. Without one (the look-up logs why) the graphic is left
// as it is and the answer is false.
bool SetupBgGradient(engine::Graphic& maskableGraphic, int levelIndex, ZonesConfig& zonesConfig);

} // namespace Game::UI::MaskableGraphicExt
