#include "engine/rendering/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds() : Bounds{};
}

} // namespace engine
