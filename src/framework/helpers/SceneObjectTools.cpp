#include "framework/helpers/SceneObjectTools.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Orvex::Core::Utils::SceneObjectTools {
namespace {

// The mesh filter's mesh, else a skinned renderer's own; none for a renderer that draws no mesh.
const engine::Mesh* DrawnMesh(const engine::Renderer& renderer)
{
    if (const auto* filter = renderer.GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh()) return filter->SharedMesh().get();
    if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer)) return skinned->SharedMesh().get();
    return nullptr;
}

} // namespace

engine::Bounds GetObjectBounds(const engine::SceneObject& object)
{
    engine::Bounds bounds;
    // A mesh's bounds follow its vertices, so there is nothing to recalculate before reading.
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->Enabled() || !DrawnMesh(*renderer)) continue;
        const engine::Bounds world = renderer->WorldBounds();
        if (world.IsEmpty()) continue;
        if (bounds.IsEmpty()) bounds = world;
        else bounds.Encapsulate(world);
    }
    return {bounds.center, glm::abs(bounds.size)};
}

} // namespace Orvex::Core::Utils::SceneObjectTools
