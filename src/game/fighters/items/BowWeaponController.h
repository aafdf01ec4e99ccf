#pragma once

#include "game/fighters/items/ShootWeaponController.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
}

namespace Game {

// A bow: a shooting weapon whose string is drawn back to the gripping hand and snaps straight
// when the arrow leaves.
class BowWeaponController : public ShootWeaponController {
public:
    // The string; its point 1 is the nocking point.
    engine::LineRenderer* LineRenderer() const;

    void Setup(PersonBase* parentPerson) override;
    void UseWeapon() override;
    void ResetWeapon() override;
    // Draws the nocking point back to the hand grip, along the string's own z.
    void ChangeLineRenderer();

    static const engine::FieldTable<BowWeaponController>& Fields();

protected:
    void OnDestroy() override;

private:
    void KillStringTween();

    engine::Ref<engine::LineRenderer> m_lineRenderer;
    float m_resetDuration = 0.2f;
    engine::Ease m_resetEase = engine::Ease::Linear;
    engine::Tween m_tween;
};

} // namespace Game
