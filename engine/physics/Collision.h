#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, seen from one side: the normal points from the other
// collider towards this one, and the separation is at most 0.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision begin tells one side: the other collider, its body (none when it is static)
// and every contact point of the pair in this step.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};

    Collider* GetCollider() const;
    Rigidbody* GetRigidbody() const;
    // The other side's body object when it has a body, else its collider's object.
    SceneObject* GetSceneObject() const;
    Transform* GetTransform() const;
};

} // namespace engine
