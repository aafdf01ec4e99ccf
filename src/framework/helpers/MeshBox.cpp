/*
 * Derives the world box from the stored local one and the object's matrix, and registers the local
 * box as the serialized field.
 */
#include "framework/helpers/MeshBox.h"

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace Orvex::Core::Utils {

Bounds MeshBox::WorldBounds() const
{
    // Computed on each call, so it follows the transform. A 2 by 2 face turned 45 degrees needs a
    // box about 2.83 wide.
    const engine::Bounds world
        = engine::Bounds::Transformed({m_localBounds.center, m_localBounds.size}, GetTransform().LocalToWorldMatrix());
    return {world.center, world.size};
}

const engine::FieldTable<MeshBox>& MeshBox::Fields()
{
    static const auto table = engine::FieldTable<MeshBox>{}.Add("m_localBounds", &MeshBox::m_localBounds);
    return table;
}

} // namespace Orvex::Core::Utils
