/*
 * A ray's result as plain values plus a Ref to the collider, to be tested before use once objects
 * may have been destroyed.
 */
#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;

    Collider* GetCollider() const;
    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
};

} // namespace engine
