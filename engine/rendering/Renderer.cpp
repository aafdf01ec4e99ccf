/*
 * Carries a renderer's local box into world space.
 */
#include "engine/rendering/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds Renderer::WorldBounds() const
{
    const Bounds local = LocalBounds();
    // Transformed, an empty box would become a point at the object's position.
    if (local.size == glm::vec3(0.0f) && local.center == glm::vec3(0.0f)) return {};
    return Bounds::Transformed(local, GetTransform().LocalToWorldMatrix());
}

} // namespace engine
