/*
 * Turns collider components into plain shape descriptions and ties their lifetime to the physics
 * world. Enabling a collider registers it with the current world and disabling takes it out; in
 * between, the world calls Shape() on each sync and compares the result with the one it last
 * built, so the setters need not notify anything. The field tables name the members that
 * serialization sees, each derived table starting from the base one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/rendering/Mesh.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// The counter is bumped before it is returned, so the first collider gets 1 and later ones get
// strictly higher numbers.
std::uint64_t NextCreationOrder()
{
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

Collider::Collider()
    : m_creationOrder(NextCreationOrder())
{
}

Collider::~Collider()
{
    // State exists only while the collider is registered, so one that was not enabled, or was
    // already disabled, does not look up the world here.
    if (m_state) PhysicsWorld::Current().Remove(*this);
}

const FieldTable<Collider>& Collider::Fields()
{
    static const auto table = FieldTable<Collider>{}.Add("m_IsTrigger", &Collider::m_isTrigger);
    return table;
}

void Collider::OnEnable()
{
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Current().Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>(true);
}

// Computed from the collider's present fields and transform, not read back from Bullet; the state
// only decides whether the box is empty.
Bounds Collider::GetBounds() const
{
    if (!m_state || m_state->sitsOut) return {};
    const ColliderShape shape = Shape();
    Bounds local;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: local = {shape.center, shape.size}; break;
    case ColliderShape::Kind::Sphere: local = {shape.center, glm::vec3(shape.radius * 2.0f)}; break;
    case ColliderShape::Kind::Capsule: {
        glm::vec3 size(shape.radius * 2.0f);
        // An axis outside 0..2 would index past the vector.
        const int axis = std::clamp(shape.direction, 0, 2);
        // With radius 0.5, height 2 and direction 1 the size is (1, 2, 1); a height of 0.6 is
        // raised to 1, which gives the box of a sphere.
        size[axis] = std::max(shape.height, shape.radius * 2.0f);
        local = {shape.center, size};
        break;
    }
    case ColliderShape::Kind::ConvexMesh: local = shape.mesh ? shape.mesh->GetBounds() : Bounds{}; break;
    }
    return Bounds::Transformed(local, GetTransform().LocalToWorldMatrix());
}

ColliderShape BoxCollider::Shape() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = m_center;
    shape.size = m_size;
    return shape;
}

const FieldTable<BoxCollider>& BoxCollider::Fields()
{
    static const auto table = FieldTable<BoxCollider>{Collider::Fields()}.Add("m_Center", &BoxCollider::m_center).Add("m_Size", &BoxCollider::m_size);
    return table;
}

ColliderShape SphereCollider::Shape() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = m_center;
    shape.radius = m_radius;
    return shape;
}

const FieldTable<SphereCollider>& SphereCollider::Fields()
{
    static const auto table
        = FieldTable<SphereCollider>{Collider::Fields()}.Add("m_Center", &SphereCollider::m_center).Add("m_Radius", &SphereCollider::m_radius);
    return table;
}

ColliderShape CapsuleCollider::Shape() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = m_center;
    shape.radius = m_radius;
    shape.height = m_height;
    shape.direction = m_direction;
    return shape;
}

const FieldTable<CapsuleCollider>& CapsuleCollider::Fields()
{
    static const auto table = FieldTable<CapsuleCollider>{Collider::Fields()}
                                  .Add("m_Center", &CapsuleCollider::m_center)
                                  .Add("m_Radius", &CapsuleCollider::m_radius)
                                  .Add("m_Height", &CapsuleCollider::m_height)
                                  .Add("m_Direction", &CapsuleCollider::m_direction);
    return table;
}

ColliderShape MeshCollider::Shape() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::ConvexMesh;
    shape.mesh = m_mesh;
    // Shape descriptions compare the mesh by pointer, so the revision is what reveals a mesh that
    // was edited in place.
    shape.meshRevision = m_mesh ? m_mesh->Revision() : 0;
    shape.size = glm::vec3(m_convex ? 1.0f : 0.0f); // a switch to concave rebuilds too
    return shape;
}

const FieldTable<MeshCollider>& MeshCollider::Fields()
{
    static const auto table = FieldTable<MeshCollider>{Collider::Fields()}.Add("m_Convex", &MeshCollider::m_convex);
    return table;
}

} // namespace engine
