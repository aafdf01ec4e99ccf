#include "tools/ToolTypes.h"

#include "tools/eyes/EyesMovementSettings.h"

#include "engine/serialization/TypeRegistry.h"

namespace Orvex::TechArt::Tools {

void RegisterToolTypes()
{
    engine::TypeRegistry::Global().Register<Eyes::EyesMovementSettings>("Orvex.TechArt.Tools.Eyes.EyesMovementSettings", "Pinfray");
}

} // namespace Orvex::TechArt::Tools
