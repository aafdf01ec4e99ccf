#pragma once

#include "game/fighters/items/WeaponController.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class DynamicWeaponController;

// A weapon that sends a projectile out when it is used: what shooting and thrown weapons share.
// The projectile rests under the weapon, has the weapon's owner and drops with it.
class ProjectileWeaponController : public WeaponController {
public:
    DynamicWeaponController* ShootBullet() const;

    void Setup(PersonBase* parentPerson) override;
    void SwitchToColliderState() override;
    // The aim line starts where the projectile does.
    engine::Transform& StartTrajectoryDraw() override;

    static const engine::FieldTable<ProjectileWeaponController>& Fields();

protected:
    void OnDestroy() override;
    // The muzzle effect, and the projectile's flight along the weapon's backward axis.
    void Launch();

private:
    engine::Ref<DynamicWeaponController> m_shootBullet;
    engine::Ref<engine::ParticleSystem> m_shootParticle;
};

} // namespace Game
