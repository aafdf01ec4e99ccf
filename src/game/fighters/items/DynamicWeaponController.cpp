/*
 * Sends a projectile along a straight tween and later puts it back in its resting pose. The tween
 * is both the motor and the flight state, since IsFlyingProjectile asks whether it is active;
 * completing, breaking and resetting therefore each clear it.
 */
#include "game/fighters/items/DynamicWeaponController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void DynamicWeaponController::Start()
{
    WeaponController::Start();
    // The pose is relative to the parent at this moment, so the projectile has to be mounted when
    // Start runs.
    m_startLocalPosition = GetTransform().LocalPosition();
    m_startLocalRotation = GetTransform().LocalRotation();
}

void DynamicWeaponController::StartFly(const glm::vec3& direction)
{
    TryDisableTween();
    engine::SceneObject& object = GetSceneObject();
    if (!object.ActiveSelf()) object.SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetParent(nullptr, true);
    // The direction is not normalised, so its length scales the flight. With the default distance
    // of 3, (0, 0, 1) covers 3 units, while (0, 0, 2) covers 6 in the same time, at twice the
    // speed.
    const glm::vec3 end = transform.Position() + direction * m_flyDistance;
    // On the physics step: the kinematic body follows its transform into the step, so its
    // contacts along the way are the body's own.
    m_tween = engine::TransformTweens::Move(transform, end, m_flyDuration)
                  .SetEase(m_ease)
                  .SetUpdateType(engine::UpdateType::Fixed)
                  .OnComplete([this] {
                      m_tween = {};
                      // The object is only switched off, so StartFly or ResetWeapon can bring it
                      // back.
                      GetSceneObject().SetActive(false);
                  });
}

void DynamicWeaponController::TryDisableTween()
{
    m_tween.Kill();
    m_tween = {};
}

void DynamicWeaponController::ResetWeapon()
{
    WeaponController::ResetWeapon();
    // Must come before the pose is restored, or a running flight would move the projectile away
    // again on its next step.
    TryDisableTween();
    GetSceneObject().SetActive(true);
    GetTransform().SetLocalPosition(m_startLocalPosition);
    GetTransform().SetLocalRotation(m_startLocalRotation);
}

void DynamicWeaponController::DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition)
{
    TryDisableTween();
    WeaponController::DestroyItem(overrideFX, globalFXPosition);
}

const engine::FieldTable<DynamicWeaponController>& DynamicWeaponController::Fields()
{
    static const auto table = engine::FieldTable<DynamicWeaponController>{WeaponController::Fields()}
                                  .Add("m_flyDistance", &DynamicWeaponController::m_flyDistance)
                                  .Add("m_flyDuration", &DynamicWeaponController::m_flyDuration)
                                  .Add("m_ease", &DynamicWeaponController::m_ease);
    return table;
}

} // namespace Game
