/*
 * Registers the overlay's three components with the global registry, each under a string name and
 * with engine::Behaviour as its base.
 */
#include "game/ui/stats/StatsTypes.h"

#include "game/ui/stats/StatsManager.h"
#include "game/ui/stats/UIStatsController.h"
#include "game/ui/stats/UIStatsMessage.h"

#include "engine/assets/ComponentRegistry.h"

namespace Game::UI {

void RegisterStatsTypes()
{
    auto& components = engine::ComponentRegistry::Global();
    // These names are plain strings, so renaming a C++ class does not change them.
    components.Register<StatsManager, engine::Behaviour>("Game.StatsManager", "Pinfray");
    components.Register<UIStatsController, engine::Behaviour>("Game.UI.UIStatsController", "Pinfray");
    components.Register<UIStatsMessage, engine::Behaviour>("Game.UI.UIStatsMessage", "Pinfray");
}

} // namespace Game::UI
