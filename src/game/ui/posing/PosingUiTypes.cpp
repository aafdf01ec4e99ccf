/*
 * Adds the pose marker view and its marker element to the global component registry, each under a
 * string name and with engine::Behaviour as base.
 */
#include "game/ui/posing/PosingUiTypes.h"

#include "game/ui/posing/DummyView.h"
#include "game/ui/posing/DummyViewElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"

namespace Game {

void RegisterPosingUiTypes()
{
    auto& components = engine::ComponentRegistry::Global();
    components.Register<DummyView, engine::Behaviour>("Game.DummyView", "Pinfray");
    components.Register<DummyViewElement, engine::Behaviour>("Game.DummyViewElement", "Pinfray");
}

} // namespace Game
