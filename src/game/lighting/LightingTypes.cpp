/*
 * Adds PrefabLightmapData to the global component registry as a Behaviour, under a fixed type
 * name.
 */
#include "game/lighting/LightingTypes.h"

#include "game/lighting/PrefabLightmapData.h"

#include "engine/assets/ComponentRegistry.h"

namespace Game {

void RegisterLightingTypes()
{
    engine::ComponentRegistry::Global().Register<PrefabLightmapData, engine::Behaviour>("Game.PrefabLightmapData", "Pinfray");
}

} // namespace Game
