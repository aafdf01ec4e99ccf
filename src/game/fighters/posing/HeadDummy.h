#pragma once

#include "game/fighters/posing/DummyController.h"

namespace Game {

// The handle that aims the head's look-at point. It is never picked: the rig switches it off
// and it swings with the chest-rotation handle.
class HeadDummy : public DummyController {
public:
    void OnPoseStateChanged(bool isPose) override;
    void OnSelect(bool isSelect) override;
    void OnMoveAnimatedComplete() override;
    void ActionWithAnimator(engine::Animator& animator) override;

    const glm::vec3& TargetLookPosition() const { return m_targetLookPosition; }
    void SetTargetLookPosition(const glm::vec3& position) { m_targetLookPosition = position; }
    // Parks the look point; with an animator given, the animator looks there at once.
    void SetLookPosition(const glm::vec3& point, engine::Animator* animator);

    static const engine::FieldTable<HeadDummy>& Fields();

protected:
    void Update() override;

private:
    void CalculateLookPosition();

    float m_lerpSpeed = 10.0f;
    glm::vec3 m_targetLookPosition{0.0f};
    glm::vec3 m_targetLookPositionOffset{0.0f};
    glm::vec3 m_lookPosition{0.0f};
};

} // namespace Game
