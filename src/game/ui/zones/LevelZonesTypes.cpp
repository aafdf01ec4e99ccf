/*
 * Enters the zone config, the zone module and six UI behaviours in the engine's global registries,
 * each with its base class and a full text name. The function keeps no state of its own and only
 * makes the entries.
 */
#include "game/ui/zones/LevelZonesTypes.h"

#include "game/ui/sublevels/LevelWidget.h"
#include "game/ui/sublevels/SubLevelCell.h"
#include "game/ui/sublevels/SublevelsWidget.h"
#include "game/ui/zones/LevelsZoneModule.h"
#include "game/ui/zones/ZonesConfig.h"
#include "game/ui/zones/ZonesWidget.h"
#include "game/ui/zones/ZonesWidgetLevelCell.h"
#include "game/ui/zones/ZonesWidgetZoneCell.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game::UI {

void RegisterLevelZonesTypes()
{
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    // The config is data and not a component, so it goes to the type registry, under the
    // config-asset interface.
    types.Register<ZonesConfig, Orvex::Core::Configs::IConfigAsset>("Game.UI.ZonesConfig", "Pinfray");
    // The names are plain text and do not follow a class that is renamed, so a look-up by name
    // depends on this exact spelling.
    components.Register<LevelsZoneModule, Orvex::Modules::Core::Module>("Game.UI.LevelsZoneModule", "Pinfray");
    components.Register<ZonesWidget, engine::Behaviour>("Game.UI.ZonesWidget", "Pinfray");
    components.Register<ZonesWidgetZoneCell, engine::Behaviour>("Game.UI.ZonesWidgetZoneCell", "Pinfray");
    components.Register<ZonesWidgetLevelCell, engine::Behaviour>("Game.UI.ZonesWidgetLevelCell", "Pinfray");
    components.Register<SublevelsWidget, engine::Behaviour>("Game.UI.SublevelsWidget", "Pinfray");
    components.Register<SubLevelCell, engine::Behaviour>("Game.UI.SubLevelCell", "Pinfray");
    components.Register<LevelWidget, engine::Behaviour>("Game.UI.LevelWidget", "Pinfray");
}

} // namespace Game::UI
