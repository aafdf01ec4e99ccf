#pragma once

#include "game/fighters/posing/AvatarIKDummy.h"

namespace Game {

// A foot handle, which also bends its knee towards a hint one unit off the middle of the leg;
// bots bend their knees the other way.
class LegDummy : public AvatarIKDummy {
public:
    void HandleIKHints(engine::Animator& animator) override;

    engine::AvatarIKHint Hint() const { return m_hint; }
    bool HintsInverse() const { return m_inverse; }
    void SetHintsInverse(bool inverse) { m_inverse = inverse; }
    const glm::vec3& KneePosition() const { return m_kneePosition; }

    static const engine::FieldTable<LegDummy>& Fields();

protected:
    void Update() override;

private:
    engine::AvatarIKHint m_hint = engine::AvatarIKHint::LeftKnee;
    engine::Ref<engine::Transform> m_topPosition;
    engine::Ref<engine::Transform> m_bottomPosition;
    bool m_inverse = false;
    glm::vec3 m_kneePosition{0.0f};
    glm::vec3 m_centerPosition{0.0f};
};

} // namespace Game
