#pragma once

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>

namespace engine {

namespace detail {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body made of the colliders below it. A kinematic body goes where its transform
// (or MovePosition) puts it and pushes dynamic bodies without being pushed. A dynamic body on a
// bone of a humanoid animator follows its bone like a kinematic one while the animator runs,
// and is simulated from its pose once the animator is off: that is what frees a rag-doll.
// Changes made between steps (kinematic, gravity, mass, forces) take effect at the next step.
class Rigidbody final : public Behaviour {
public:
    static constexpr float DefaultMaxAngularVelocity = 7.0f;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass > 0.0f ? mass : 1e-7f; }
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool gravity) { m_useGravity = gravity; }
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second, never above MaxAngularVelocity.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Where a kinematic body goes in the next step (a dynamic one is placed there).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position` falling off linearly to nothing at `radius`; none beyond it.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
        ForceMode mode = ForceMode::Force);

    // True while the body is driven by its transform: kinematic, or following its bone.
    bool IsDrivenByTransform() const;
    bool IsSleeping() const;

    static const FieldTable<Rigidbody>& Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Velocities and forces asked for between steps, applied by the next one.
    struct Pending {
        std::optional<glm::vec3> velocity;
        std::optional<glm::vec3> angularVelocity;
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
        glm::vec3 impulse{0.0f};
        glm::vec3 velocityChange{0.0f};
    };

    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = DefaultMaxAngularVelocity;
    Pending m_pending;
    std::unique_ptr<detail::BodyState> m_state;
};

} // namespace engine
