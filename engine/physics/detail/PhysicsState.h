#pragma once

// Bullet's side of colliders, bodies and joints; physics sources only.

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class Transform;
} // namespace engine

namespace engine::detail {

// A pose without scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const Pose&, const Pose&) = default;
};

struct BodyState;

// What a collider was last built from, and what was built. A solid collider of a body is a
// child of the body's compound shape; any other collider (static, or a trigger) has a collision
// object of its own, so it keeps its own layer and never pushes anything.
struct ColliderState {
    Collider* collider = nullptr;
    const std::array<std::uint32_t, 32>* layerMasks = nullptr;

    BodyState* body = nullptr;
    Transform* parentSeen = nullptr; // a static collider re-checks its body when this changes
    ColliderShape shape;
    glm::vec3 scale{1.0f};
    int layer = 0;
    bool trigger = false;
    bool sitsOut = true;
    bool dirty = true;

    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object; // own object; none for a body's solid collider
    bool objectInWorld = false;
    int childIndex = -1;  // in the body's compound
    Pose lastPose;        // world pose of an own object, or pose relative to the body

    bool IsChildOfBody() const { return body && !trigger; }
};

// A body keeps one btRigidBody for its whole life, so joints can hold on to it; structural
// changes take it out of the world, rebuild it and add it back (which also gives a body turned
// dynamic its gravity).
struct BodyState {
    Rigidbody* body = nullptr;
    btDefaultMotionState motionState;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderState*> solids;
    bool inWorld = false;
    bool dirty = true;

    // Applied settings.
    bool driven = false;
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    std::uint32_t layerBits = 0;
    std::uint32_t collidesWith = 0;

    // The nearest animator above, found again when the body's parent changes: while it is a
    // running humanoid one, a dynamic body follows its bone (the rag-doll rule).
    Ref<Animator> boneAnimator;
    Transform* parentSeen = nullptr;
    Pose lastPose;              // written back (or read) at the end of the last step
};

struct JointState {
    std::unique_ptr<btConeTwistConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
};

} // namespace engine::detail
