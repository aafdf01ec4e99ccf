#pragma once

#include "game/fighters/posing/DummyController.h"

#include "engine/math/AnimationCurve.h"

#include <vector>

namespace Game {

// The handle on the hips: dragging it moves the body and carries its followers along; in bonus
// levels it moves only up and down and every other handle follows it.
class CenterDummy : public DummyController {
public:
    glm::vec3 Position() const override;
    void Init(EMovePlane movePlane) override;
    glm::vec3 CalculateMovePosition(const glm::vec3& point) override;
    void OnSelect(bool isSelect) override;
    void ActionWithAnimator(engine::Animator& animator) override;

    const std::vector<engine::Ref<DummyController>>& FollowControllers() const { return m_followControllers; }

    static const engine::FieldTable<CenterDummy>& Fields();

protected:
    void Update() override;

private:
    std::vector<engine::Ref<DummyController>> m_followControllers;
    engine::AnimationCurve m_lerpAnimationCurve = engine::AnimationCurve::Linear();
};

} // namespace Game
