#pragma once

#include "game/fighters/items/ProjectileWeaponController.h"

namespace Game {

// A shooting weapon: it fires its projectile when used, and a reset brings the projectile back.
class ShootWeaponController : public ProjectileWeaponController {
public:
    void UseWeapon() override;
    void ResetWeapon() override;

    static const engine::FieldTable<ShootWeaponController>& Fields();
};

} // namespace Game
