#include "tools/eyes/BaseEyePostProcessor.h"

#include "tools/eyes/EyesHandler.h"
#include "tools/math/ToolMath.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace Orvex::TechArt::Tools::Eyes {

void BaseEyePostProcessor::OnValidate() { m_handler = GetComponent<EyesHandler>(); }

glm::vec3 BaseEyePostProcessor::ClampDirection(const glm::vec3& dir) const
{
    if (!m_handler || !m_handler->Transform()) return dir;
    const engine::Transform& head = *m_handler->Transform();
    const float tangent = std::tan(glm::radians(m_constraint));
    const glm::vec3 d = head.InverseTransformDirection(dir);
    const glm::vec2 aside(d.x, d.y);
    if (d.z > 0.0f && glm::length(aside) < d.z * tangent) return dir;
    // The cone's edge at the same bearing is d.z x (tan h x bearing, 1); dropping the d.z keeps
    // directions at or behind the head's plane from mirroring or collapsing to zero.
    const glm::vec2 bearing = Math::Normalized(aside);
    if (bearing == glm::vec2(0.0f)) return head.Forward();
    return glm::normalize(head.TransformDirection(glm::vec3(tangent * bearing, 1.0f)));
}

} // namespace Orvex::TechArt::Tools::Eyes
