#pragma once

#include "game/ui/weapons/ImageSprites.h"
#include "game/ui/zones/ZonesConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"

namespace Game::UI {

// The icon cell of a zone on the zone strip: its background in the zone's gradient and the
// zone's icon, as the current zone (index 0) or as the next one.
class ZonesWidgetZoneCell : public engine::Behaviour {
public:
    static const engine::FieldTable<ZonesWidgetZoneCell>& Fields();

    void Setup(const ZonesConfig::ZoneItem& zoneItem, int indexSprite);

private:
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Image> m_iconImage;
    ImageSprites m_sprites;
};

} // namespace Game::UI
