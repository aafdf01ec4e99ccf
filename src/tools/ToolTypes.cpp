/*
 * Enters the library's types in the engine's global registries under fixed names: plain data in
 * the type registry, components in the component registry, while StampShader registers itself. It
 * must run before content that uses these names is loaded.
 */
#include "tools/ToolTypes.h"

#include "tools/eyes/EyesMovementSettings.h"
#include "tools/textures/StampShader.h"
#include "tools/textures/TextureRendererProps.h"
#include "tools/ui/NonDrawingGraphic.h"
#include "tools/ui/UIGradient.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Orvex::TechArt::Tools {

void RegisterToolTypes()
{
    engine::TypeRegistry::Global().Register<Eyes::EyesMovementSettings>("Orvex.TechArt.Tools.Eyes.EyesMovementSettings", "Pinfray");
    engine::TypeRegistry::Global().Register<Textures::TextureRendererProps>(
        "Orvex.TechArt.Tools.Textures.TextureRendererProps", "Pinfray");
    Textures::StampShader::Register();
    auto& components = engine::ComponentRegistry::Global();
    // The registered name ends in "UIGradient.UIGradient", one part more than the C++ namespace
    // and class give, so it cannot be derived from them and must stay as written.
    components.Register<Components::UI::UIGradient, engine::Behaviour>("Orvex.TechArt.Tools.Components.UI.UIGradient.UIGradient", "Pinfray");
    components.Register<UI::NonDrawingGraphic, engine::Behaviour>("Orvex.TechArt.Tools.UI.NonDrawingGraphic", "Pinfray");
}

} // namespace Orvex::TechArt::Tools
