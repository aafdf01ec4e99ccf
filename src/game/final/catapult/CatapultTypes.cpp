/*
 * Registers the catapult's controller and its animator wrapper as components that content can
 * name.
 */
#include "game/final/catapult/CatapultTypes.h"

#include "game/final/catapult/CatapultAnimator.h"
#include "game/final/catapult/CatapultController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"

namespace Game {

void RegisterCatapultTypes()
{
    auto& components = engine::ComponentRegistry::Global();
    // These strings are separate from the class names and have to stay stable when a class is
    // renamed.
    components.Register<CatapultController, engine::Behaviour>("Game.CatapultController", "Pinfray");
    components.Register<CatapultAnimator, engine::Behaviour>("Game.CatapultAnimator", "Pinfray");
}

} // namespace Game
