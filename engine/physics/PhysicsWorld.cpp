/*
 * Mirrors the scene's colliders, bodies and joints into a Bullet world, steps it and brings the
 * results back. Components register through Add, which creates their state; Sync later compares
 * that state with the live component and rebuilds only what differs. A fixed step runs sync,
 * simulation, write-back and contact reporting in that order, either from the engine's frame
 * stages or through Step. Solid colliders of a body become children of its compound shape, while
 * static colliders and a body's triggers get collision objects of their own. Raycast runs the sync
 * as well, so it sees current transforms.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::JointState;
using detail::Pose;
using detail::ToBullet;
using detail::ToGlm;

namespace {

// Every object goes in with an explicit group and mask: without them Bullet files kinematic
// bodies as static and never pairs them with each other or with static colliders. Which pairs
// meet is decided by the overlap filter below instead.
constexpr int AllGroups = -1;

Pose PoseOf(const Transform& transform)
{
    return {transform.Position(), transform.Rotation()};
}

// Where a collider's shape sits in the world: its centre carried through the transform.
Pose ShapePose(const Collider& collider, const ColliderShape& shape)
{
    // Only position and rotation are returned; the scale goes to BuildShape separately and ends up
    // in the Bullet shape.
    const Transform& transform = collider.GetTransform();
    return {transform.TransformPoint(shape.center), transform.Rotation()};
}

// Expresses the child's pose in the parent's frame. A parent at (1,0,0) turned 90 degrees about z
// sees a child at (3,0,0) at (0,-2,0). The product is normalized so rounding does not leave a
// rotation of the wrong length.
Pose Relative(const Pose& parent, const Pose& child)
{
    const glm::quat inverse = glm::inverse(parent.rotation);
    return {inverse * (child.position - parent.position), glm::normalize(inverse * child.rotation)};
}

btTransform ToBullet(const Pose& pose)
{
    return detail::ToBullet(pose.position, pose.rotation);
}

// RebuildCollider stores the state in the shape's user pointer; a shape without one, such as a
// body's compound, gives null.
ColliderState* StateOfShape(const btCollisionShape* shape)
{
    return shape ? static_cast<ColliderState*>(shape->getUserPointer()) : nullptr;
}

// Layers of different colliders of one body may differ, so compound children are filtered
// pair by pair as well.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b)
{
    const ColliderState* first = StateOfShape(a);
    const ColliderState* second = StateOfShape(b);
    if (!first || !second) return true;
    // Checking one direction is enough, because IgnoreLayerCollision changes the masks of both
    // layers together.
    return ((*first->layerMasks)[first->layer] & (1u << second->layer)) != 0;
}

// Which object pairs may touch at all: never two static ones, never two parts of one body, and
// only layers the collision matrix lets meet.
struct OverlapFilter final : btOverlapFilterCallback {
    struct Side {
        const void* owner = nullptr; // the body, or the static collider
        bool isStatic = true;
        std::uint32_t layerBits = 0;
        std::uint32_t collidesWith = 0;
    };

    // The default side has no owner, and needBroadphaseCollision turns such a pair down.
    static Side SideOf(const btBroadphaseProxy* proxy)
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Side side;
        // The user pointer holds a BodyState on rigid bodies and a ColliderState on other objects,
        // so the kind must be settled before the cast.
        if (const btRigidBody* rigid = btRigidBody::upcast(object); rigid && rigid->getUserPointer()) {
            const auto* body = static_cast<const BodyState*>(rigid->getUserPointer());
            return {body, false, body->layerBits, body->collidesWith};
        }
        const auto* collider = static_cast<const ColliderState*>(object->getUserPointer());
        if (!collider) return side;
        // A trigger that belongs to a body names that body as its owner, which keeps it from
        // meeting the body's own solid shapes.
        side.owner = collider->body ? static_cast<const void*>(collider->body) : static_cast<const void*>(collider);
        side.isStatic = collider->body == nullptr;
        side.layerBits = 1u << collider->layer;
        side.collidesWith = (*collider->layerMasks)[collider->layer];
        return side;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        const Side a = SideOf(proxy0);
        const Side b = SideOf(proxy1);
        if (!a.owner || !b.owner) return false;
        if (a.isStatic && b.isStatic) return false;
        if (a.owner == b.owner) return false;
        // A body's bits are the union over its colliders, so this test is coarse: it passes when
        // some layer of one side may meet some layer of the other. ChildShapesCollide then sorts
        // out the single children.
        return (a.collidesWith & b.layerBits) != 0 && (b.collidesWith & a.layerBits) != 0;
    }
};

// The nearest hit on a collider whose layer is in the mask, compound children included.
struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, std::uint32_t mask)
        : ClosestRayResultCallback(from, to)
        , layerMask(mask)
    {
        m_collisionFilterGroup = AllGroups;
        m_collisionFilterMask = AllGroups;
    }

    // Everything is let through here because one compound can hold several layers; addSingleResult
    // filters once the child that was hit is known.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const btCollisionShape* shape = result.m_collisionObject->getCollisionShape();
        if (shape->isCompound()) {
            // For a compound, Bullet passes the index of the child that was hit in the triangle
            // index.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            shape = child >= 0 && child < compound->getNumChildShapes() ? compound->getChildShape(child) : nullptr;
        }
        ColliderState* state = StateOfShape(shape);
        // Returning the current closest fraction leaves the ray open: with a masked-out hit at 0.3
        // and nothing accepted so far it stays at 1, so a collider behind it at 0.6 can still be
        // found.
        if (!state || (layerMask & (1u << state->layer)) == 0) return m_closestHitFraction;
        const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        collider = state->collider;
        return fraction;
    }

    std::uint32_t layerMask;
    Collider* collider = nullptr;
};

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // Everything that changed since the last step goes into Bullet: colliders and bodies that
    // were added, switched or reshaped are rebuilt, moved transforms are taken over.
    void Sync();
    void CheckCollider(ColliderState& state);
    Rigidbody* FindBody(const Collider& collider) const;
    void RebuildCollider(ColliderState& state);
    void RemoveOwnObject(ColliderState& state);
    void RebuildBody(BodyState& state);
    void SyncBodyPose(BodyState& state);
    void SyncChildPoses(BodyState& state);
    void SyncOwnObjectPose(ColliderState& state);
    void ApplyPending(BodyState& state);
    void CreateJoints();
    void RemoveJoint(JointState& joint);

    // The four stages of a fixed step.
    void SyncForStep();
    void Simulate(float seconds);
    void WriteBack();
    void ReportContacts();

    PhysicsWorld& world;
    // The order of these members matters. The dynamics world is built from the four above it and,
    // as members are destroyed in reverse, is gone before they are.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    OverlapFilter filter;
    ContactDispatcher contacts;

    // These lists do not own the components. Add creates the state before a component enters its
    // list and Remove erases the entry before freeing the state, so the loops use m_state without
    // testing it.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;
    // (depth, registration index, body): the index keeps bodies of one depth in their own order
    // without the buffer a stable sort would allocate every step.
    std::vector<std::tuple<std::size_t, std::size_t, BodyState*>> writeOrder;
};

PhysicsWorld::Impl::Impl(PhysicsWorld& owner)
    : world(owner)
{
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(detail::ToBullet(owner.m_gravity));
    // These two callbacks are Bullet globals, not members of a world. The function relies only on
    // the state reached through the shapes, so it does not depend on which world calls it.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
}

PhysicsWorld::Impl::~Impl()
{
    // Components outlive nothing here: the engine destroys scene objects before its extensions.
    for (CharacterJoint* joint : joints)
        if (joint->m_state) RemoveJoint(*joint->m_state);
    for (Rigidbody* body : bodies)
        if (body->m_state && body->m_state->inWorld) dynamics.removeRigidBody(body->m_state->rigid.get());
    for (Collider* collider : colliders)
        if (collider->m_state) RemoveOwnObject(*collider->m_state);
}

// The search stops at the nearest body. If that one is not registered the collider counts as
// having none; a registered body further up is not tried.
Rigidbody* PhysicsWorld::Impl::FindBody(const Collider& collider) const
{
    Rigidbody* body = collider.GetComponentInParent<Rigidbody>(true);
    return body && body->m_state ? body : nullptr;
}

// Only marks the state dirty by comparing the live component with what was last built; Sync does
// the rebuilding afterwards.
void PhysicsWorld::Impl::CheckCollider(ColliderState& state)
{
    Collider& collider = *state.collider;
    Transform& transform = collider.GetTransform();
    // A collider moved out from under its body has lost it, while a static one with a new parent
    // may have come under a body. Either way the owner must be looked up again.
    const bool bodyLost = state.body && !transform.IsChildOf(state.body->body->GetTransform());
    const bool staticMoved = !state.body && transform.Parent() != state.parentSeen;
    if (bodyLost || staticMoved) state.dirty = true;

    const ColliderShape shape = collider.Shape();
    const glm::vec3 scale = transform.LossyScale();
    const int layer = collider.GetSceneObject().Layer();
    if (!(shape == state.shape) || scale != state.scale || layer != state.layer || collider.IsTrigger() != state.trigger)
        state.dirty = true;
}

// Must run before the object or its shape is freed, since the world keeps raw pointers to them. A
// second call does nothing, as the flag is already cleared.
void PhysicsWorld::Impl::RemoveOwnObject(ColliderState& state)
{
    if (state.object && state.objectInWorld) dynamics.removeCollisionObject(state.object.get());
    state.objectInWorld = false;
}

void PhysicsWorld::Impl::RebuildCollider(ColliderState& state)
{
    Collider& collider = *state.collider;
    // The old body is marked here and the new one further down, because after a reparenting they
    // can differ: one must drop the shape and the other take it in.
    if (state.body) state.body->dirty = true;
    RemoveOwnObject(state);

    Rigidbody* body = FindBody(collider);
    state.body = body ? body->m_state.get() : nullptr;
    state.parentSeen = collider.GetTransform().Parent();
    state.shape = collider.Shape();
    state.scale = collider.GetTransform().LossyScale();
    // The layer serves as a shift count and as an index into the layer masks, so it has to stay
    // within 0..31.
    state.layer = std::clamp(collider.GetSceneObject().Layer(), 0, 31);
    state.trigger = collider.IsTrigger();
    // Cleared before the body is rebuilt, because RebuildBody passes over dirty colliders.
    state.dirty = false;

    if (auto* mesh = dynamic_cast<MeshCollider*>(&collider); mesh && !mesh->Convex()) {
        Log::Error("MeshCollider '{}': only convex mesh colliders are simulated; it sits out", collider.GetSceneObject().Name());
        state.btShape.reset();
    } else {
        state.btShape = detail::BuildShape(state.shape, state.scale);
    }
    state.sitsOut = state.btShape == nullptr;
    if (state.btShape) state.btShape->setUserPointer(&state);
    if (state.body) state.body->dirty = true;
    // A solid part of a body lives in the compound and needs no object of its own, and a collider
    // without a shape takes no part at all.
    if (state.sitsOut || state.IsChildOfBody()) {
        state.object.reset();
        return;
    }

    if (!state.object) state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    object.setUserPointer(&state);
    object.setCollisionShape(state.btShape.get());
    // A collider that has a body but still needs its own object is made kinematic, since it
    // follows the body's transform. Without a contact response, a trigger's overlaps still produce
    // contact points but push nothing.
    int flags = state.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    state.lastPose = ShapePose(collider, state.shape);
    object.setWorldTransform(ToBullet(state.lastPose));
    dynamics.addCollisionObject(&object, AllGroups, AllGroups);
    state.objectInWorld = true;
}

// Takes the body out of the world, builds a fresh compound from its colliders and puts it back
// with current settings. Leaving the world also drops Bullet's cached pairs, so the overlap filter
// judges them anew with the new layer bits. Colliders must have been rebuilt first, because their
// Bullet shapes are used here.
void PhysicsWorld::Impl::RebuildBody(BodyState& state)
{
    Rigidbody& body = *state.body;
    btRigidBody& rigid = *state.rigid;
    if (state.inWorld) dynamics.removeRigidBody(&rigid);

    state.driven = body.IsDrivenByTransform();
    state.useGravity = body.UseGravity();
    state.mass = body.Mass();
    state.drag = body.Drag();
    state.angularDrag = body.AngularDrag();
    state.dirty = false;

    const Pose bodyPose = PoseOf(body.GetTransform());
    state.compound = std::make_unique<btCompoundShape>(false);
    state.solids.clear();
    state.layerBits = 0;
    state.collidesWith = 0;
    for (Collider* collider : colliders) {
        ColliderState& child = *collider->m_state;
        // A dirty collider has outdated data. Its own rebuild marks this body dirty again, and it
        // is taken in then.
        if (child.body != &state || child.sitsOut || child.dirty) continue;
        // Solids on layers 3 and 5 give the bits 8 | 32 = 40. Triggers count towards these bits
        // too, but are not added to the compound.
        state.layerBits |= 1u << child.layer;
        state.collidesWith |= world.m_layerMasks[child.layer];
        if (child.trigger) continue;
        child.lastPose = Relative(bodyPose, ShapePose(*collider, child.shape));
        // SyncChildPoses uses this index to move the child, so it holds only for the compound
        // built here.
        child.childIndex = state.compound->getNumChildShapes();
        state.compound->addChildShape(ToBullet(child.lastPose), child.btShape.get());
        state.solids.push_back(&child);
    }
    rigid.setCollisionShape(state.compound.get());

    // A driven body has no mass at all: with one, what hits it would push it back.
    const float mass = state.driven ? 0.0f : state.mass;
    btVector3 inertia(0, 0, 0);
    // Without solid shapes the inertia stays zero, which Bullet treats as infinite: such a body
    // can move but is not set spinning by torques.
    if (mass > 0.0f && state.compound->getNumChildShapes() > 0) state.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    rigid.setDamping(state.drag, state.angularDrag);
    // Read after setMassProps, because that call sets or clears the static flag according to the
    // mass.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (state.driven) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Keeps the world from putting its own gravity on the body when it is added, so each body's
    // gravity choice can be applied below.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Kinematic bodies never sleep: a sleeping one stops meeting static colliders.
    if (state.driven) rigid.forceActivationState(DISABLE_DEACTIVATION);
    else if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);

    const btTransform pose = ToBullet(bodyPose);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    state.motionState.setWorldTransform(pose);
    state.lastPose = bodyPose;
    dynamics.addRigidBody(&rigid, AllGroups, AllGroups);
    // Bullet turns this acceleration into a force using the mass, so it has to follow
    // setMassProps: at mass 2, -9.81 is stored as -19.62.
    rigid.setGravity(state.driven || !state.useGravity ? btVector3(0, 0, 0) : detail::ToBullet(world.m_gravity));
    rigid.activate(true);
    state.inWorld = true;
}

// Puts the body where its transform or a pending move wants it. A driven body is given its target
// on every sync; a simulated one is moved only when its pose differs from the last one recorded,
// so that its motion is otherwise left to Bullet.
void PhysicsWorld::Impl::SyncBodyPose(BodyState& state)
{
    Rigidbody& body = *state.body;
    btRigidBody& rigid = *state.rigid;
    Rigidbody::Pending& pending = body.m_pending;
    if (state.driven) {
        Pose target = PoseOf(body.GetTransform());
        if (pending.position) target.position = *pending.position;
        if (pending.rotation) target.rotation = *pending.rotation;
        const btTransform pose = ToBullet(target);
        // Bullet takes a kinematic body's velocity from the motion state at the step.
        state.motionState.setWorldTransform(pose);
        // The interpolation transform is left at the previous pose on purpose: Bullet derives the
        // velocity from the difference, so 0.1 units in a step of 0.02 s gives 5 units per second.
        // The pending move is kept too, as WriteBack still has to apply it to the transform.
        rigid.setWorldTransform(pose);
        return;
    }
    Pose current = PoseOf(body.GetTransform());
    if (pending.position) current.position = *pending.position;
    if (pending.rotation) current.rotation = *pending.rotation;
    pending.position.reset();
    pending.rotation.reset();
    // WriteBack records the pose it wrote, so equality means nothing has moved the transform since
    // and Bullet's own state stands.
    if (current == state.lastPose) return;
    // Someone moved the body's transform: the body is put there.
    const btTransform pose = ToBullet(current);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    state.motionState.setWorldTransform(pose);
    state.lastPose = current;
    rigid.activate(true);
}

// Follows colliders that moved within their body. Poses are compared relative to the body, so
// moving the whole body changes nothing here beyond rounding.
void PhysicsWorld::Impl::SyncChildPoses(BodyState& state)
{
    const Pose bodyPose = PoseOf(state.body->GetTransform());
    bool moved = false;
    for (ColliderState* child : state.solids) {
        const Pose relative = Relative(bodyPose, ShapePose(*child->collider, child->shape));
        if (relative == child->lastPose) continue;
        child->lastPose = relative;
        // The false puts off recomputing the compound's bounds, which is done once after the loop.
        state.compound->updateChildTransform(child->childIndex, ToBullet(relative), false);
        moved = true;
    }
    if (moved) state.compound->recalculateLocalAabb();
}

void PhysicsWorld::Impl::SyncOwnObjectPose(ColliderState& state)
{
    const Pose pose = ShapePose(*state.collider, state.shape);
    if (pose == state.lastPose) return;
    state.lastPose = pose;
    state.object->setWorldTransform(ToBullet(pose));
}

// Hands over the velocities and impulses requested since the last step. Set velocities come first
// and changes add to them: velocity 3 with impulse 4 at mass 2 ends at 3 + 4 / 2 = 5. For a driven
// body the requests are dropped.
void PhysicsWorld::Impl::ApplyPending(BodyState& state)
{
    Rigidbody& body = *state.body;
    Rigidbody::Pending& pending = body.m_pending;
    btRigidBody& rigid = *state.rigid;
    if (!state.driven) {
        if (pending.velocity) rigid.setLinearVelocity(ToBullet(*pending.velocity));
        if (pending.angularVelocity) rigid.setAngularVelocity(ToBullet(*pending.angularVelocity));
        const glm::vec3 change = pending.velocityChange + pending.impulse / state.mass;
        if (change != glm::vec3(0.0f)) rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(change));
        // A sleeping body is not moved by Bullet, so a new velocity has to wake it.
        if (pending.velocity || pending.angularVelocity || change != glm::vec3(0.0f)) rigid.activate(true);
    }
    pending.velocity.reset();
    pending.angularVelocity.reset();
    pending.impulse = glm::vec3(0.0f);
    pending.velocityChange = glm::vec3(0.0f);
}

// Leaves the joint's state in place with no constraint, which CreateJoints takes as the sign to
// build one again.
void PhysicsWorld::Impl::RemoveJoint(JointState& joint)
{
    if (joint.constraint) dynamics.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    joint.bodyA = joint.bodyB = nullptr;
}

void PhysicsWorld::Impl::CreateJoints()
{
    for (CharacterJoint* joint : joints) {
        JointState& state = *joint->m_state;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* connected = joint->ConnectedBody();
        btRigidBody* a = own && own->m_state ? own->m_state->rigid.get() : nullptr;
        btRigidBody* b = connected && connected->m_state ? connected->m_state->rigid.get() : nullptr;
        // A constraint is kept while it still links the same two Bullet bodies; a change of either
        // one rebuilds it.
        if (state.constraint && state.bodyA == a && state.bodyB == b) continue;
        RemoveJoint(state);
        // Having no connected body is allowed and ties the joint to the world. A connected body
        // that is not registered is different: the joint waits, and the next sync tries again.
        if (!a || (connected && !b)) continue;

        // The joint's frame: x along the twist axis, y along the swing axis, at the anchor.
        const Transform& transform = joint->GetTransform();
        const glm::vec3 twist = glm::normalize(joint->Axis());
        // Removes the part of the swing axis that lies along the twist. With twist (1,0,0), a
        // swing of (1,1,0) becomes (0,1,0). If almost nothing remains, a fixed axis is used, as a
        // zero vector cannot be normalized.
        glm::vec3 swing = joint->SwingAxis() - twist * glm::dot(joint->SwingAxis(), twist);
        swing = glm::length(swing) > 1e-5f ? glm::normalize(swing) : glm::vec3(0, 1, 0);
        const glm::mat3 basis(twist, swing, glm::cross(twist, swing));
        // Bullet bodies carry no scale, so it is multiplied into the anchor: (0,1,0) on an object
        // scaled by 2 becomes (0,2,0).
        btTransform frameA(ToBullet(glm::quat_cast(basis)), ToBullet(joint->Anchor() * transform.LossyScale()));
        // The constraint takes a single twist span that applies both ways, so half the range is
        // passed: limits of -20 and 70 give 45 degrees. Limits in reverse order give 0.
        const float twistSpan = glm::radians(std::max(0.0f, (joint->m_highTwistLimit - joint->m_lowTwistLimit) * 0.5f));
        if (b) {
            // Chosen so that both frames coincide in the world right now, which makes the bodies'
            // present pose the joint's rest pose.
            const btTransform frameB = b->getWorldTransform().inverse() * a->getWorldTransform() * frameA;
            state.constraint = std::make_unique<btConeTwistConstraint>(*a, *b, frameA, frameB);
        } else {
            state.constraint = std::make_unique<btConeTwistConstraint>(*a, frameA);
        }
        state.constraint->setLimit(glm::radians(joint->m_swing1Limit), glm::radians(joint->m_swing2Limit), twistSpan);
        // The true stops the two linked bodies from colliding with each other.
        dynamics.addConstraint(state.constraint.get(), true);
        state.bodyA = a;
        state.bodyB = b;
    }
}

// The order is essential. All changes are detected first, then colliders are rebuilt, which may
// mark bodies dirty, then bodies, whose compounds need the new shapes. Joints come last, because
// their frames are taken from the bodies' updated poses.
void PhysicsWorld::Impl::Sync()
{
    for (Collider* collider : colliders) CheckCollider(*collider->m_state);
    for (Rigidbody* body : bodies) {
        BodyState& state = *body->m_state;
        if (Transform* parent = body->GetTransform().Parent(); parent != state.parentSeen) {
            state.parentSeen = parent;
            state.boneAnimator = body->GetComponentInParent<Animator>(true);
        }
        if (body->IsDrivenByTransform() != state.driven || body->UseGravity() != state.useGravity
            || body->Mass() != state.mass || body->Drag() != state.drag || body->AngularDrag() != state.angularDrag)
            state.dirty = true;
    }
    for (Collider* collider : colliders)
        if (collider->m_state->dirty) RebuildCollider(*collider->m_state);
    for (Rigidbody* body : bodies) {
        BodyState& state = *body->m_state;
        if (state.dirty) RebuildBody(state);
        else SyncChildPoses(state);
        SyncBodyPose(state);
    }
    for (Collider* collider : colliders) {
        ColliderState& state = *collider->m_state;
        if (state.objectInWorld) SyncOwnObjectPose(state);
    }
    CreateJoints();
}

void PhysicsWorld::Impl::SyncForStep()
{
    Sync();
    // Kept out of Sync so that a raycast does not use up requested velocities. It runs after Sync
    // so that impulses are divided by the current mass.
    for (Rigidbody* body : bodies) ApplyPending(*body->m_state);
}

void PhysicsWorld::Impl::Simulate(float seconds)
{
    // With 0 substeps Bullet advances by exactly the given time in one go, without splitting or
    // interpolating it.
    if (seconds > 0.0f) dynamics.stepSimulation(seconds, 0);
}

void PhysicsWorld::Impl::WriteBack()
{
    // Parents first, so a child body's world pose is not shifted by its parent's write.
    writeOrder.clear();
    for (Rigidbody* body : bodies) {
        std::size_t depth = 0;
        for (const Transform* t = body->GetTransform().Parent(); t; t = t->Parent()) ++depth;
        writeOrder.emplace_back(depth, writeOrder.size(), body->m_state.get());
    }
    // The index differs for each entry, so the comparison is settled before it reaches the
    // pointers.
    std::sort(writeOrder.begin(), writeOrder.end());
    for (const auto& [depth, index, state] : writeOrder) {
        Rigidbody& body = *state->body;
        Transform& transform = body.GetTransform();
        Rigidbody::Pending& pending = body.m_pending;
        if (state->driven) {
            // For a driven body the pending target becomes the transform's pose only now, after
            // the step has moved the Bullet body there.
            if (pending.position) transform.SetPosition(*pending.position);
            if (pending.rotation) transform.SetRotation(*pending.rotation);
        } else {
            const btTransform& pose = state->rigid->getWorldTransform();
            transform.SetPosition(ToGlm(pose.getOrigin()));
            transform.SetRotation(ToGlm(pose.getRotation()));
            const btVector3 spin = state->rigid->getAngularVelocity();
            const float limit = body.MaxAngularVelocity();
            // Limits the speed of rotation and keeps its axis: a spin of (0,0,20) with a limit of
            // 7 becomes (0,0,7). Comparing squares avoids a square root for bodies within the
            // limit.
            if (spin.length2() > limit * limit) state->rigid->setAngularVelocity(spin.normalized() * limit);
        }
        pending.position.reset();
        pending.rotation.reset();
    }
    // The poses are read back from the transforms once all writes are done. Storing Bullet's
    // values instead could differ by rounding, and the next sync would take that for a move by
    // someone else.
    for (const auto& [depth, index, state] : writeOrder) state->lastPose = PoseOf(state->body->GetTransform());
}

void PhysicsWorld::Impl::ReportContacts()
{
    contacts.BeginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionShape* shapeA = manifold.getBody0()->getCollisionShape();
        const btCollisionShape* shapeB = manifold.getBody1()->getCollisionShape();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points of shapes that are merely close; a positive distance means
            // they do not touch yet.
            if (point.getDistance() > 0.0f) continue;
            // For a compound, the point's index names the child, and the child's user pointer
            // leads to the actual collider.
            const btCollisionShape* childA = shapeA->isCompound()
                ? static_cast<const btCompoundShape*>(shapeA)->getChildShape(point.m_index0) : shapeA;
            const btCollisionShape* childB = shapeB->isCompound()
                ? static_cast<const btCompoundShape*>(shapeB)->getChildShape(point.m_index1) : shapeB;
            ColliderState* a = StateOfShape(childA);
            ColliderState* b = StateOfShape(childB);
            if (!a || !b) continue;
            contacts.AddPoint(*a->collider, *b->collider, ToGlm(point.getPositionWorldOnA()),
                ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB), point.getDistance());
        }
    }
    contacts.Dispatch();
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_engine(engine)
{
    // The masks and the implementation must be ready before the stages are registered, as the
    // callbacks use both.
    m_layerMasks.fill(AllLayers);
    m_impl = std::make_unique<Impl>(*this);
    FrameStages& stages = engine.Stages();
    m_stageEntries = {stages.Add(FrameStage::PhysicsSync, 0, [this] { m_impl->SyncForStep(); }),
        stages.Add(FrameStage::PhysicsStep, 0, [this] { m_impl->Simulate(m_engine.Time().FixedStep()); }),
        stages.Add(FrameStage::PhysicsWriteBack, 0, [this] { m_impl->WriteBack(); }),
        stages.Add(FrameStage::Contacts, 0, [this] { m_impl->ReportContacts(); })};
}

PhysicsWorld::~PhysicsWorld()
{
    // The callbacks capture this world, so they must not stay behind in the engine's stages.
    for (const StageEntryId entry : m_stageEntries) m_engine.Stages().Remove(entry);
}

PhysicsWorld& PhysicsWorld::Current()
{
    return Engine::Current().Extension<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity)
{
    m_gravity = gravity;
    m_impl->dynamics.setGravity(ToBullet(gravity));
    // Bodies ignore the world's gravity and carry their own, so each has to be rebuilt to pick up
    // the new value.
    for (Rigidbody* body : m_impl->bodies) body->m_state->dirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers {} and {} must be 0..31", layerA, layerB);
        return;
    }
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (ignore) {
        // Both masks change together: ignoring layers 3 and 5 clears bit 5 in mask 3 and bit 3 in
        // mask 5. The filters rely on this symmetry.
        m_layerMasks[layerA] &= ~bitB;
        m_layerMasks[layerB] &= ~bitA;
    } else {
        m_layerMasks[layerA] |= bitB;
        m_layerMasks[layerB] |= bitA;
    }
    // Pairs already found stay in Bullet's cache until their objects go in again.
    for (Collider* collider : m_impl->colliders) collider->m_state->dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const
{
    // A layer outside 0..31 collides with nothing, so it is reported as ignored.
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const
{
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (m_layerMasks[layerA] & (1u << layerB)) != 0;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask)
{
    // Written as a negation so that a NaN distance is refused too.
    if (ray.direction == glm::vec3(0.0f) || !(maxDistance > 0.0f)) return false;
    // Bullet casts against the boxes of the last step unless they are refreshed first.
    m_impl->Sync();
    m_impl->dynamics.updateAabbs();
    // The cap keeps the end point finite when the caller passes an infinite distance.
    const float length = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    NearestHit result(from, to, layerMask);
    m_impl->dynamics.rayTest(from, to, result);
    // On a miss the caller's hit is left untouched.
    if (!result.hasHit() || !result.collider) return false;
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
    // The fraction is relative to the capped length: 0.25 of a cast of 40 gives 10.
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = result.collider;
    return true;
}

// Runs the same four stages as the engine's frame, but with the caller's duration. At zero or less
// only the simulation is skipped.
void PhysicsWorld::Step(float seconds)
{
    m_impl->SyncForStep();
    m_impl->Simulate(seconds);
    m_impl->WriteBack();
    m_impl->ReportContacts();
}

// Only registers the collider; its Bullet shape and object are made by a later sync.
void PhysicsWorld::Add(Collider& collider)
{
    collider.m_state = std::make_unique<ColliderState>();
    collider.m_state->collider = &collider;
    collider.m_state->layerMasks = &m_layerMasks;
    m_impl->colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    if (!collider.m_state) return;
    ColliderState& state = *collider.m_state;
    m_impl->RemoveOwnObject(state);
    if (state.body) state.body->dirty = true;
    // Taken off the list before the rebuild below, which walks this list and must not pick the
    // leaving collider up again.
    std::erase(m_impl->colliders, &collider);
    // The body's compound still names the shape until the body is rebuilt: rebuild it now.
    if (state.body && state.IsChildOfBody() && !state.sitsOut) {
        BodyState* body = state.body;
        state.sitsOut = true;
        state.body = nullptr;
        m_impl->RebuildBody(*body);
    }
    // Frees the Bullet shape, so it has to come after the object has left the world and the
    // compound has been rebuilt.
    collider.m_state.reset();
}

void PhysicsWorld::Add(Rigidbody& body)
{
    body.m_state = std::make_unique<BodyState>();
    BodyState& state = *body.m_state;
    state.body = &body;
    // The body starts without a shape and outside the world; RebuildBody supplies the compound and
    // adds it.
    btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), &state.motionState, nullptr);
    state.rigid = std::make_unique<btRigidBody>(info);
    state.rigid->setUserPointer(&state);
    state.boneAnimator = body.GetComponentInParent<Animator>(true);
    state.parentSeen = body.GetTransform().Parent();
    m_impl->bodies.push_back(&body);
    // Colliders below may belong to this body now.
    const Transform& transform = body.GetTransform();
    for (Collider* collider : m_impl->colliders)
        if (collider->GetTransform().IsChildOf(transform)) collider->m_state->dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body)
{
    if (!body.m_state) return;
    BodyState& state = *body.m_state;
    for (CharacterJoint* joint : m_impl->joints) {
        JointState& js = *joint->m_state;
        // The constraint refers to the rigid body and has to go before it. The joint stays
        // registered, so CreateJoints can link it again later.
        if (js.bodyA == state.rigid.get() || js.bodyB == state.rigid.get()) m_impl->RemoveJoint(js);
    }
    if (state.inWorld) m_impl->dynamics.removeRigidBody(state.rigid.get());
    for (Collider* collider : m_impl->colliders) {
        ColliderState& child = *collider->m_state;
        if (child.body != &state) continue;
        // The colliders must not keep a pointer to the state freed below; their rebuild looks for
        // an owner again.
        child.body = nullptr;
        child.dirty = true;
    }
    std::erase(m_impl->bodies, &body);
    body.m_state.reset();
}

// The constraint is made later by CreateJoints, so the joint may be added before the bodies it
// links.
void PhysicsWorld::Add(CharacterJoint& joint)
{
    joint.m_state = std::make_unique<JointState>();
    m_impl->joints.push_back(&joint);
}

void PhysicsWorld::Remove(CharacterJoint& joint)
{
    if (!joint.m_state) return;
    m_impl->RemoveJoint(*joint.m_state);
    std::erase(m_impl->joints, &joint);
    joint.m_state.reset();
}

} // namespace engine
