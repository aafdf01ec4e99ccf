#include "framework/helpers/SceneObjectTools.h"

#include "framework/helpers/MeshBox.h"

#include "engine/core/SceneObject.h"

namespace Orvex::Core::Utils::SceneObjectTools {

Bounds GetObjectBounds(const engine::SceneObject& object)
{
    Bounds bounds;
    for (const MeshBox* renderer : object.GetComponentsInChildren<MeshBox>()) {
        if (!renderer->Enabled() || !renderer->HasMesh()) continue;
        const Bounds world = renderer->WorldBounds();
        if (world.IsEmpty()) continue;
        if (bounds.IsEmpty()) bounds = world;
        else bounds.Encapsulate(world);
    }
    return {bounds.center, glm::abs(bounds.size)};
}

} // namespace Orvex::Core::Utils::SceneObjectTools
