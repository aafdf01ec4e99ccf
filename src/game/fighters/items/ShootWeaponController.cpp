/*
 * Fires the projectile on use and takes it back on reset, so the same projectile serves shot after
 * shot.
 */
#include "game/fighters/items/ShootWeaponController.h"

#include "game/fighters/items/DynamicWeaponController.h"

#include "engine/core/Transform.h"

namespace Game {

void ShootWeaponController::UseWeapon()
{
    Launch();
}

void ShootWeaponController::ResetWeapon()
{
    DynamicWeaponController* bullet = ShootBullet();
    if (!bullet) return;
    // Attached first, so that the projectile's own reset runs with it under the weapon again.
    bullet->GetTransform().SetParent(&GetTransform(), false);
    bullet->ResetWeapon();
}

const engine::FieldTable<ShootWeaponController>& ShootWeaponController::Fields()
{
    static const auto table = engine::FieldTable<ShootWeaponController>{ProjectileWeaponController::Fields()};
    return table;
}

} // namespace Game
