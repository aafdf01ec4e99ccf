#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>

namespace Game::UI {

// The pointing finger of the first level: it shows the player which weapon button to press.
class TutorFingerTap : public engine::Behaviour {
public:
    static constexpr const char* ResetTrigger = "reset";
    static constexpr const char* ShowTrigger = "show";
    static constexpr const char* HideTrigger = "hide";

    static const engine::FieldTable<TutorFingerTap>& Fields();

    void Show(const glm::vec3& worldPosition);
    void Hide();

protected:
    void Awake() override;

private:
    void SetTrigger(const char* trigger);

    engine::Ref<engine::Animator> m_animator;
};

} // namespace Game::UI
