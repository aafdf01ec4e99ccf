/*
 * Collects what callers ask of a body between steps and answers queries about it. Movement
 * requests go into m_pending rather than to Bullet, and the getters look there first, so a caller
 * reads back its own request before the step has run. Without a request, velocities come from the
 * Bullet body and poses from the transform. Enabling and disabling the component add it to and
 * remove it from the current PhysicsWorld.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"

#include <cmath>

namespace engine {
namespace {

// Shortens the vector to the limit and keeps its direction: length 14 with limit 7 is scaled by
// 0.5. The second length test keeps a zero vector out of the division.
glm::vec3 Clamped(const glm::vec3& spin, float limit)
{
    const float length = glm::length(spin);
    return length > limit && length > 0.0f ? spin * (limit / length) : spin;
}

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody()
{
    // A body without state skips the world lookup.
    if (m_state) PhysicsWorld::Current().Remove(*this);
}

const FieldTable<Rigidbody>& Rigidbody::Fields()
{
    // The entries address the members directly, so a value stored through them does not pass the
    // limits in SetMass or SetMaxAngularVelocity.
    static const auto table = FieldTable<Rigidbody>{}
                                  .Add("m_Mass", &Rigidbody::m_mass)
                                  .Add("m_Drag", &Rigidbody::m_drag)
                                  .Add("m_AngularDrag", &Rigidbody::m_angularDrag)
                                  .Add("m_UseGravity", &Rigidbody::m_useGravity)
                                  .Add("m_IsKinematic", &Rigidbody::m_isKinematic)
                                  .Add("m_MaxAngularVelocity", &Rigidbody::m_maxAngularVelocity);
    return table;
}

void Rigidbody::OnEnable()
{
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable()
{
    PhysicsWorld::Current().Remove(*this);
}

bool Rigidbody::IsDrivenByTransform() const
{
    if (m_isKinematic) return true;
    // The state may not exist yet and the animator may be gone; either way the body counts as not
    // following a bone.
    const Animator* animator = m_state ? m_state->boneAnimator.Get() : nullptr;
    return animator && animator->IsHuman() && animator->IsActiveAndEnabled();
}

bool Rigidbody::IsSleeping() const
{
    // A body outside the world reports false, not asleep.
    return m_state && m_state->inWorld && !m_state->rigid->isActive();
}

glm::vec3 Rigidbody::Velocity() const
{
    if (m_pending.velocity) return *m_pending.velocity;
    return m_state && m_state->inWorld ? detail::ToGlm(m_state->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity)
{
    m_pending.velocity = velocity;
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    if (m_pending.angularVelocity) return *m_pending.angularVelocity;
    return m_state && m_state->inWorld ? detail::ToGlm(m_state->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity)
{
    // Clamped against the limit in force now; lowering the limit later leaves this pending value
    // as it is.
    m_pending.angularVelocity = Clamped(velocity, m_maxAngularVelocity);
}

void Rigidbody::SetMaxAngularVelocity(float limit)
{
    // Negative and NaN limits both fail the comparison and become 0, which turns later spin
    // requests into zero.
    m_maxAngularVelocity = limit > 0.0f ? limit : 0.0f;
}

glm::vec3 Rigidbody::Position() const
{
    return m_pending.position ? *m_pending.position : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const
{
    return m_pending.rotation ? *m_pending.rotation : GetTransform().Rotation();
}

void Rigidbody::MovePosition(const glm::vec3& position)
{
    m_pending.position = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation)
{
    m_pending.rotation = glm::normalize(rotation);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    // Continuous modes are multiplied by the fixed step, so a force of 50 over a 0.02 step adds an
    // impulse of 1. Repeated calls add up, unlike the velocity setters, where the last call wins.
    const float step = Engine::Current().Time().FixedStep();
    switch (mode) {
    case ForceMode::Force: m_pending.impulse += force * step; break;
    case ForceMode::Acceleration: m_pending.velocityChange += force * step; break;
    case ForceMode::Impulse: m_pending.impulse += force; break;
    case ForceMode::VelocityChange: m_pending.velocityChange += force; break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier, ForceMode mode)
{
    // Pushed from a point `upwardsModifier` below the explosion, so the push also lifts.
    const glm::vec3 centre = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 away = Position() - centre;
    const float distance = glm::length(away);
    // A radius of 0 or less means no range limit and no falloff.
    if (radius > 0.0f && distance > radius) return;
    // At distance 2.5 with radius 10 the factor is 0.75.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // At the centre itself there is no direction to normalise, so the push goes straight up.
    const glm::vec3 direction = distance > 1e-6f ? away / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

} // namespace engine
