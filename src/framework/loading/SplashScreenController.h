#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Modules::Core::Loading {

// Plays the splash from its "show" trigger until its animator is back in "default".
class SplashScreenController : public engine::Behaviour {
public:
    static const engine::FieldTable<SplashScreenController>& Fields();

    bool IsShow() const { return static_cast<bool>(m_showScreensCoroutine); }
    void Initialize();
    void DeInitialize();

private:
    engine::Routine ShowScreensCoroutine();

    float m_screenTime = 2.5f;
    engine::Ref<engine::Animator> m_animator;
    engine::RoutineHandle m_showScreensCoroutine;
};

} // namespace Orvex::Modules::Core::Loading
