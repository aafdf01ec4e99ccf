#include "framework/helpers/MeshBox.h"

#include "engine/core/Transform.h"

#include <limits>

namespace Orvex::Core::Utils {

Bounds MeshBox::WorldBounds() const
{
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec3 min = m_localBounds.Min();
    const glm::vec3 max = m_localBounds.Max();
    glm::vec3 worldMin(std::numeric_limits<float>::max());
    glm::vec3 worldMax(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
        worldMin = glm::min(worldMin, world);
        worldMax = glm::max(worldMax, world);
    }
    return Bounds::FromMinMax(worldMin, worldMax);
}

const engine::FieldTable<MeshBox>& MeshBox::Fields()
{
    static const auto table = engine::FieldTable<MeshBox>{}.Add("m_localBounds", &MeshBox::m_localBounds);
    return table;
}

} // namespace Orvex::Core::Utils
