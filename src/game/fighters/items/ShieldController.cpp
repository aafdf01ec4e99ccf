/*
 * Resolves contact between a shield and a weapon, from a trigger overlap or from each contact
 * point of a collision. Both paths find the weapon in play on the other body, reject pairs that
 * must not clash, then settle separately whether the weapon and the shield are destroyed. Each
 * destroyed item is given the other's override effect.
 */
#include "game/fighters/items/ShieldController.h"

#include "game/fighters/PersonBase.h"
#include "game/fighters/items/WeaponController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Game {
namespace {

// The weapon in play on the collider's body, or none.
WeaponController* WeaponInPlay(engine::Collider& collider)
{
    engine::Rigidbody* body = collider.AttachedRigidbody();
    auto* weapon = body ? body->GetSceneObject().GetComponent<WeaponController>() : nullptr;
    return weapon && weapon->IsInPlay() ? weapon : nullptr;
}

} // namespace

void ShieldController::OnTriggerEnter(engine::Collider& other)
{
    ClashWithTrigger(other);
}

void ShieldController::OnCollisionEnter(const engine::Collision& collision)
{
    // Tested again before each contact, because the clash at an earlier point may have destroyed
    // this shield.
    const engine::Ref<ShieldController> self(this);
    for (const engine::ContactPoint& contact : collision.contacts) {
        engine::Collider* other = contact.otherCollider.Get();
        if (!self || !other) return;
        ClashAtContact(*other, contact.point);
    }
}

bool ShieldController::BreaksAgainst(const WeaponController& weapon) const
{
    // A shield with an owner breaks unless the weapon is marked IsDestroyableShield; an ownerless
    // one also needs the weapon to be protected by video.
    return (ParentPerson() || weapon.IsProtectedByVideo()) && !weapon.IsDestroyableShield();
}

void ShieldController::ClashWithTrigger(engine::Collider& other)
{
    WeaponController* weapon = WeaponInPlay(other);
    if (!weapon) return;
    PersonBase* attacker = weapon->ParentPerson();
    // The body cannot be null here, since WeaponInPlay found the weapon through it. A weapon
    // without an owner of its own takes the person above it in the hierarchy.
    if (!attacker) attacker = other.AttachedRigidbody()->GetSceneObject().GetComponentInParent<PersonBase>(true);
    if (!attacker) return;
    PersonBase* owner = ParentPerson();
    if (owner && owner->IsMe() == attacker->IsMe()) return;
    if (!CanBreakSide(attacker)) return;
    // An ownerless shield (a hazard) has no hand items to test against.
    if (owner && weapon->IsHandItemOf(owner)) return;
    // Decided before either item is destroyed, as the answer reads the state of both.
    const bool shieldBreaks = BreaksAgainst(*weapon);
    if (!weapon->IsDestroyShield()) weapon->DestroyItem(DestroyOverrideFX());
    if (shieldBreaks) DestroyItem(weapon->DestroyOverrideFX());
}

void ShieldController::ClashAtContact(engine::Collider& other, const glm::vec3& point)
{
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body) return;
    PersonBase* attacker = body->GetSceneObject().GetComponentInParent<PersonBase>(true);
    PersonBase* owner = ParentPerson();
    // One side may lack a person, so the attacker passed on below can be null when the shield has
    // an owner.
    if (!attacker && !owner) return;
    if (!CanBreakSide(attacker)) return;
    WeaponController* weapon = WeaponInPlay(other);
    if (!weapon) return;
    if (owner && weapon->IsHandItemOf(owner)) return;
    const bool shieldBreaks = BreaksAgainst(*weapon);
    if (!weapon->IsDestroyShield()) weapon->DestroyItem(DestroyOverrideFX(), point);
    if (shieldBreaks) DestroyItem(weapon->DestroyOverrideFX(), point);
}

const engine::FieldTable<ShieldController>& ShieldController::Fields()
{
    static const auto table = engine::FieldTable<ShieldController>{BaseHandItem::Fields()};
    return table;
}

} // namespace Game
