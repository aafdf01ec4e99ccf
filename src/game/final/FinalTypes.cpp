/*
 * Ties the final stage's C++ types to the string names under which serialized content refers to
 * them, through the engine's global registries.
 */
#include "game/final/FinalTypes.h"

#include "game/final/FinalController.h"
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/ui/final/ProgressBar.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game {

void RegisterFinalTypes()
{
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();
    // The config is registered as an asset under its config interface, while the behaviours below
    // go to the component registry. The strings are independent of the C++ names, so renaming a
    // class must leave its string as it is.
    types.Register<FinalTargetsConfig, Orvex::Core::Configs::IConfigAsset>("Game.FinalTargetsConfig", "Pinfray");
    components.Register<FinalController, engine::Behaviour>("Game.FinalController", "Pinfray");
    components.Register<FinalTargetController, engine::Behaviour>("Game.FinalTargetController", "Pinfray");
    components.Register<FinalTargetPart, engine::Behaviour>("Game.FinalTargetPart", "Pinfray");
    components.Register<UI::ProgressBar, engine::Behaviour>("Game.UI.ProgressBar", "Pinfray");
}

} // namespace Game
