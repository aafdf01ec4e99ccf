#pragma once

#include "engine/core/FrameStages.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace engine {

class CharacterJoint;
class Collider;
class Engine;
class Rigidbody;

// The physics of one engine, on Bullet. In the physics stages of each fixed step it takes the
// transforms that moved, runs exactly one simulation step of the fixed step, writes the bodies'
// poses back and reports the contacts that began. Made with the first collider or body of an
// engine, gone with the engine.
class PhysicsWorld {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr glm::vec3 DefaultGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine.
    static PhysicsWorld& Current();

    glm::vec3 Gravity() const { return m_gravity; }
    void SetGravity(const glm::vec3& gravity);

    // The collision matrix: colliders on two ignored layers neither touch nor report.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // The nearest collider on a layer of `layerMask` that the ray meets within `maxDistance`,
    // triggers included. Transforms moved since the last step are taken into account.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
        std::uint32_t layerMask = AllLayers);

    // One fixed step of `seconds`: moved transforms in, one simulation step, poses out, contacts.
    void Step(float seconds);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;
    struct Impl;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    Engine& m_engine;
    glm::vec3 m_gravity = DefaultGravity;
    std::array<std::uint32_t, 32> m_layerMasks;
    std::unique_ptr<Impl> m_impl;
    std::array<StageEntryId, 4> m_stageEntries{};
};

} // namespace engine
