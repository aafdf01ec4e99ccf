/*
 * Fills a zone's icon cell from its zone item: the background through the gradient helper, the
 * icon through the cell's own sprite holder.
 */
#include "game/ui/zones/ZonesWidgetZoneCell.h"

#include "game/ui/zones/MaskableGraphicExt.h"

#include "engine/assets/RefCodec.h"

namespace Game::UI {

const engine::FieldTable<ZonesWidgetZoneCell>& ZonesWidgetZoneCell::Fields()
{
    static const auto table = engine::FieldTable<ZonesWidgetZoneCell>{}
                                  .Add("m_bgImage", &ZonesWidgetZoneCell::m_bgImage)
                                  .Add("m_iconImage", &ZonesWidgetZoneCell::m_iconImage);
    return table;
}

void ZonesWidgetZoneCell::Setup(const ZonesConfig::ZoneItem& zoneItem, int indexSprite)
{
    if (engine::Image* background = m_bgImage.Get()) MaskableGraphicExt::SetupBgGradient(*background, zoneItem);
    // Index 0 takes PrevIconSprite; every other value, negative ones included, takes
    // NextIconSprite.
    m_sprites.Show(m_iconImage.Get(), indexSprite != 0 ? zoneItem.NextIconSprite : zoneItem.PrevIconSprite, true);
}

} // namespace Game::UI
