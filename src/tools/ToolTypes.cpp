#include "tools/ToolTypes.h"

#include "tools/eyes/EyesMovementSettings.h"
#include "tools/textures/StampShader.h"
#include "tools/textures/TextureRendererProps.h"

#include "engine/serialization/TypeRegistry.h"

namespace Orvex::TechArt::Tools {

void RegisterToolTypes()
{
    engine::TypeRegistry::Global().Register<Eyes::EyesMovementSettings>("Orvex.TechArt.Tools.Eyes.EyesMovementSettings", "Pinfray");
    engine::TypeRegistry::Global().Register<Textures::TextureRendererProps>(
        "Orvex.TechArt.Tools.Textures.TextureRendererProps", "Pinfray");
    Textures::StampShader::Register();
}

} // namespace Orvex::TechArt::Tools
