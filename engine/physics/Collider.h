#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/serialization/FieldTable.h"

#include <cstdint>
#include <memory>

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
}

// A shape that touches other shapes. It belongs to the nearest body above it (itself included);
// without one it is static. A trigger reports overlaps and pushes nothing. A disabled collider,
// or one whose object has a zero scale on some axis, sits out of the simulation.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }
    // The nearest body above this collider, itself included.
    Rigidbody* AttachedRigidbody() const;
    // World box of the shape as the physics world last placed it; empty while sitting out.
    Bounds GetBounds() const;
    // The shape in the collider's own space; the world rebuilds whenever it changes.
    virtual ColliderShape Shape() const = 0;
    // Order of creation, which fixes the order contacts are reported in.
    std::uint64_t CreationOrder() const { return m_creationOrder; }

    static const FieldTable<Collider>& Fields();

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool m_isTrigger = false;
    std::uint64_t m_creationOrder;
    std::unique_ptr<detail::ColliderState> m_state;
};

class BoxCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    const glm::vec3& Size() const { return m_size; }
    void SetSize(const glm::vec3& size) { m_size = size; }
    ColliderShape Shape() const override;

    static const FieldTable<BoxCollider>& Fields();

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_size{1.0f};
};

class SphereCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    ColliderShape Shape() const override;

    static const FieldTable<SphereCollider>& Fields();

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
};

// Height is end to end, caps included; a height below twice the radius makes a sphere.
class CapsuleCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    // 0 along x, 1 along y, 2 along z.
    int Direction() const { return m_direction; }
    void SetDirection(int direction) { m_direction = direction; }
    ColliderShape Shape() const override;

    static const FieldTable<CapsuleCollider>& Fields();

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

class Mesh;

// The convex hull of a mesh's vertices, exactly as large as the mesh.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // Only convex mesh colliders are simulated; a concave one sits out with an error.
    bool Convex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }
    ColliderShape Shape() const override;

    static const FieldTable<MeshCollider>& Fields();

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = true;
};

} // namespace engine
