/*
 * Extends a weapon with a projectile that shares its owner, collider state and lifetime. Setup and
 * SwitchToColliderState act on the weapon first and then pass the same step to the projectile,
 * while Launch, called by derived weapons, plays the effect and starts the flight. Either
 * reference may be empty, and the step for that object is then skipped.
 */
#include "game/fighters/items/ProjectileWeaponController.h"

#include "game/fighters/items/DynamicWeaponController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/ParticleSystem.h"

namespace Game {

DynamicWeaponController* ProjectileWeaponController::ShootBullet() const
{
    return m_shootBullet.Get();
}

void ProjectileWeaponController::Setup(PersonBase* parentPerson)
{
    WeaponController::Setup(parentPerson);
    if (DynamicWeaponController* bullet = ShootBullet()) bullet->Setup(parentPerson);
}

void ProjectileWeaponController::SwitchToColliderState()
{
    WeaponController::SwitchToColliderState();
    if (DynamicWeaponController* bullet = ShootBullet()) bullet->SwitchToColliderState();
}

engine::Transform& ProjectileWeaponController::StartTrajectoryDraw()
{
    // Without a projectile the aim line falls back to the weapon's own transform.
    DynamicWeaponController* bullet = ShootBullet();
    return bullet ? bullet->GetTransform() : GetTransform();
}

void ProjectileWeaponController::OnDestroy()
{
    // A projectile in flight or at rest where its flight ended is no longer under the weapon.
    if (DynamicWeaponController* bullet = ShootBullet()) engine::Destroy(&bullet->GetSceneObject());
    WeaponController::OnDestroy();
}

void ProjectileWeaponController::Launch()
{
    if (engine::ParticleSystem* particle = m_shootParticle.Get()) particle->Play();
    // The flight follows the negated forward axis, as the aim line does: a weapon whose forward is
    // (0, 0, 1) fires towards (0, 0, -1).
    if (DynamicWeaponController* bullet = ShootBullet()) bullet->StartFly(-GetTransform().Forward());
}

const engine::FieldTable<ProjectileWeaponController>& ProjectileWeaponController::Fields()
{
    static const auto table = engine::FieldTable<ProjectileWeaponController>{WeaponController::Fields()}
                                  .Add("m_shootBullet", &ProjectileWeaponController::m_shootBullet)
                                  .Add("m_shootParticle", &ProjectileWeaponController::m_shootParticle);
    return table;
}

} // namespace Game
