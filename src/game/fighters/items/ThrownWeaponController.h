#pragma once

#include "game/fighters/items/ProjectileWeaponController.h"

namespace Game {

// A thrown weapon: its projectile is the weapon itself, so a throw hides the weapon's model.
// There is no reset: the weapon stays hidden and its projectile where its flight ended.
class ThrownWeaponController : public ProjectileWeaponController {
public:
    void UseWeapon() override;

    static const engine::FieldTable<ThrownWeaponController>& Fields();
};

} // namespace Game
