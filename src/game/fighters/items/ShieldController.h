#pragma once

#include "game/fighters/items/BaseHandItem.h"

namespace Game {

class WeaponController;

// A shield: it decides its own clash with the weapons that touch it.
class ShieldController : public BaseHandItem {
public:
    static const engine::FieldTable<ShieldController>& Fields();

    // The trigger form: a weapon's collider began to overlap the shield.
    void ClashWithTrigger(engine::Collider& other);
    // The collision form, for one contact point of a collision of the shield.
    void ClashAtContact(engine::Collider& other, const glm::vec3& point);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Whether the shield breaks when `weapon` hits it.
    bool BreaksAgainst(const WeaponController& weapon) const;
};

} // namespace Game
