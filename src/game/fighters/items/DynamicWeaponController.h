#pragma once

#include "game/fighters/items/WeaponController.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Game {

// A projectile: it flies a fixed distance in a straight line and clashes with weapons on the way.
class DynamicWeaponController : public WeaponController {
public:
    using WeaponController::DestroyItem;

    // Leaves the weapon and flies `direction` × the fly distance, then switches itself off.
    void StartFly(const glm::vec3& direction);
    void TryDisableTween();
    // Back at its resting place; the caller has put it under its weapon again.
    void ResetWeapon() override;
    // Both break forms end up here, so a projectile broken in flight stops at once.
    void DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition) override;

    static const engine::FieldTable<DynamicWeaponController>& Fields();

protected:
    void Start() override;
    bool IsFlyingProjectile() const override { return m_tween.IsActive(); }

private:
    float m_flyDistance = 3.0f;
    float m_flyDuration = 1.0f;
    engine::Ease m_ease = engine::Ease::Linear;
    engine::Tween m_tween;
    glm::vec3 m_startLocalPosition{0.0f};
    glm::quat m_startLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Game
