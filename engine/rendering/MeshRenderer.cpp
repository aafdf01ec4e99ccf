/*
 * Takes the drawn box from the mesh in the same object's MeshFilter, looked up on each call, and
 * registers that mesh as the filter's serialized field.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshCodec.h"

namespace engine {

const FieldTable<MeshFilter>& MeshFilter::Fields()
{
    static const auto table = FieldTable<MeshFilter>{}.Add("m_Mesh", &MeshFilter::m_mesh);
    return table;
}

Bounds MeshRenderer::LocalBounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds() : Bounds{};
}

} // namespace engine
