#include "GameTypes.h"

#include "framework/loading/CoreLoaderConfigs.h"

#include "engine/serialization/TypeRegistry.h"

namespace Pinfray {

void RegisterGameTypes()
{
    using namespace Orvex::Modules::Core::Loading;
    engine::TypeRegistry::Global().Register<CoreLoaderConfigs>("Orvex.Modules.Core.Loading.CoreLoaderConfigs", "Pinfray");
}

} // namespace Pinfray
