/*
 * Copy-constructs the graphic's material and installs the copy, which still shares its shader and
 * textures with the original.
 */
#include "engine/rendering/GraphicMaterial.h"

#include "engine/rendering/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

Material& GiveOwnMaterial(Graphic& graphic)
{
    const std::shared_ptr<Material>& shared = graphic.GetMaterial();
    auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    // Bound first, as the move may empty own.
    Material& material = *own;
    graphic.SetMaterial(std::move(own));
    return material;
}

} // namespace engine
