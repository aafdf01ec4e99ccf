/*
 * Copies components one to one in both directions, with no change of axes or units.
 */
#pragma once

// Conversions between our GLM values and Bullet's; physics sources only.

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline btVector3 ToBullet(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline glm::vec3 ToGlm(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline glm::quat ToGlm(const btQuaternion& q)
{
    // The glm constructor takes w first, while Bullet's takes it last; mixing up the orders gives
    // a different rotation.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

} // namespace engine::detail
