#pragma once

#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include <memory>

namespace engine::detail {

// True when a shape at this scale has no volume: Bullet would make NaNs of it.
bool IsDegenerate(const ColliderShape& shape, const glm::vec3& scale);

// The Bullet shape of `shape` with the scale baked into its size, so its surface lies exactly
// where the collider's does: capsules get Bullet's cylinder height (the caps taken off) and
// hulls are shrunk by the margin Bullet wraps them in. None for a degenerate shape.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& scale);

} // namespace engine::detail
