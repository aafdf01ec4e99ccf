#include "GameTypes.h"

#include "framework/loading/CoreLoader.h"
#include "framework/loading/CoreLoaderConfigs.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"

#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Pinfray {

void RegisterGameTypes()
{
    using namespace Orvex::Modules::Core::Loading;
    engine::RegisterEngineComponents();
    engine::TypeRegistry::Global().Register<CoreLoaderConfigs>("Orvex.Modules.Core.Loading.CoreLoaderConfigs", "Pinfray");

    auto& components = engine::ComponentRegistry::Global();
    components.Register<CoreLoader, engine::Behaviour>("Orvex.Modules.Core.Loading.CoreLoader", "Pinfray");
    components.Register<SplashScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.SplashScreenController", "Pinfray");
    components.Register<LoadingScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.LoadingScreenController", "Pinfray");
}

} // namespace Pinfray
