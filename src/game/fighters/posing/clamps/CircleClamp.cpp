/*
 * Replaces a dragged point with the point on the circle that lies in the same direction from the
 * centre, leaving its depth alone. ClampPosition stores the angle it found, and RotateDummyAround
 * uses that angle to carry both centre and handle round a pivot.
 */
#include "game/fighters/posing/clamps/CircleClamp.h"

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <cmath>

namespace Game {
namespace {

constexpr glm::vec3 WorldForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WorldBack{0.0f, 0.0f, -1.0f};

} // namespace

glm::vec3 CircleClamp::ClampPosition(const glm::vec3& point)
{
    using namespace engine::VectorMath;
    const glm::vec3 direction = ProjectOnPlane(Normalized(point - m_startClampPosition), WorldForward);
    // A point on the centre has no direction: it goes straight above (angle 0).
    m_angle = SignedAngle(direction, m_referenceVector, WorldForward);
    // Sine goes to x and cosine to y because angle 0 is straight up: at 90 degrees, radius 0.5 and
    // centre (0,0,0), the result is (0.5, 0, point.z).
    const float radians = glm::radians(m_angle);
    return {m_startClampPosition.x + std::sin(radians) * m_clampRadius, m_startClampPosition.y + std::cos(radians) * m_clampRadius,
        point.z};
}

void CircleClamp::RotateDummyAround(const glm::vec3& pivot, float angle)
{
    const float distance = glm::length(m_startClampPosition - pivot);
    // The angle counts from straight above the pivot, not from the old centre: distance 2 and
    // angle 90 put the centre 2 to the pivot's right.
    m_startClampPosition = pivot + engine::Transform::Euler(WorldBack * angle) * WorldUp * distance;
    const float radians = glm::radians(m_angle + angle);
    engine::Transform& transform = GetTransform();
    transform.SetPosition({m_startClampPosition.x + m_clampRadius * std::sin(radians),
        m_startClampPosition.y + m_clampRadius * std::cos(radians), transform.Position().z});
}

const engine::FieldTable<CircleClamp>& CircleClamp::Fields()
{
    static const auto table = engine::FieldTable<CircleClamp>{AbstractClamp::Fields()}
                                  .Add("m_clampRadius", &CircleClamp::m_clampRadius)
                                  .Add("m_clampOffset", &CircleClamp::m_clampOffset)
                                  .Add("m_referenceVector", &CircleClamp::m_referenceVector);
    return table;
}

} // namespace Game
