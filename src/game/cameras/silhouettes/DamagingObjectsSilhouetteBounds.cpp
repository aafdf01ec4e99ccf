/*
 * Turns an object's box collider into a world-space box and lists the fields that carry its
 * optional camera settings. SilhouetteCamerasManager collects these boxes as the targets of its
 * hazards follower.
 */
#include "game/cameras/silhouettes/DamagingObjectsSilhouetteBounds.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

namespace Game {

const engine::FieldTable<DamagingObjectsSilhouetteBounds>& DamagingObjectsSilhouetteBounds::Fields()
{
    static const auto table = engine::FieldTable<DamagingObjectsSilhouetteBounds>{}
                                  .Add("m_boxCollider", &DamagingObjectsSilhouetteBounds::m_boxCollider)
                                  .Add("m_isOverrideFollowerSettings", &DamagingObjectsSilhouetteBounds::m_isOverrideFollowerSettings)
                                  .Add("m_overrideCameraSilhouetteFollowerSettings",
                                      &DamagingObjectsSilhouetteBounds::m_overrideCameraSilhouetteFollowerSettings);
    return table;
}

engine::Bounds DamagingObjectsSilhouetteBounds::WorldBounds() const
{
    const engine::BoxCollider* collider = m_boxCollider.Get();
    if (!collider) return {};
    const engine::Transform& transform = GetTransform();
    // The size is transformed as a vector, so the object's position does not enter it. A quarter
    // turn about y can carry (4, 1, 2) to (2, 1, -4), and the absolute value restores a usable (2,
    // 1, 4).
    return {transform.TransformPoint(collider->Center()), glm::abs(transform.TransformVector(collider->Size()))};
}

} // namespace Game
