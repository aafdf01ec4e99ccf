#pragma once

#include "game/fighters/posing/AvatarIKDummy.h"

namespace Game {

// A hand handle with the weapon handle under it. A hand can hold on to a point (the other
// hand, or the grip of a two-handed weapon): then it cannot be picked and follows the point at
// the rig's weight.
class HandIKDummy : public AvatarIKDummy {
public:
    void AttachTo(engine::Transform* point) override;
    void TryDisableAttach() override;
    void OnSelect(bool isSelect) override;
    void OnMoveAnimatedComplete() override;
    void ActionWithAnimator(engine::Animator& animator) override;

    AvatarIKDummy* WeaponDummy() const { return m_weaponDummy.Get(); }

    static const engine::FieldTable<HandIKDummy>& Fields();

protected:
    void Update() override;

private:
    engine::Ref<AvatarIKDummy> m_weaponDummy;
    glm::vec3 m_startRotationEulerOffset{0.0f};
};

} // namespace Game
