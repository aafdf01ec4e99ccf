/*
 * Launches the projectile on use and then switches off the weapon's default mesh, if it has one,
 * so the thrown item is not seen twice.
 */
#include "game/fighters/items/ThrownWeaponController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Game {

void ThrownWeaponController::UseWeapon()
{
    Launch();
    if (engine::Transform* model = DefaultMeshTransform()) model->GetSceneObject().SetActive(false);
}

const engine::FieldTable<ThrownWeaponController>& ThrownWeaponController::Fields()
{
    static const auto table = engine::FieldTable<ThrownWeaponController>{ProjectileWeaponController::Fields()};
    return table;
}

} // namespace Game
