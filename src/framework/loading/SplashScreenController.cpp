/*
 * Shows the splash object and follows its animation with a routine whose handle doubles as the
 * "still showing" flag. Finishing the animation clears the handle but leaves the object active;
 * hiding it takes DeInitialize, which can also cut the splash short.
 */
#include "framework/loading/SplashScreenController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Core::Loading {

const engine::FieldTable<SplashScreenController>& SplashScreenController::Fields()
{
    static const auto table = engine::FieldTable<SplashScreenController>{}
                                  .Add("m_screenTime", &SplashScreenController::m_screenTime)
                                  .Add("m_animator", &SplashScreenController::m_animator);
    return table;
}

void SplashScreenController::Initialize()
{
    GetSceneObject().SetActive(true);
    m_showScreensCoroutine = StartRoutine(ShowScreensCoroutine());
}

void SplashScreenController::DeInitialize()
{
    if (m_showScreensCoroutine) StopRoutine(m_showScreensCoroutine);
    m_showScreensCoroutine = {};
    GetSceneObject().SetActive(false);
}

engine::Routine SplashScreenController::ShowScreensCoroutine()
{
    engine::Animator* animator = m_animator.Get();
    if (!animator || m_screenTime <= 0.0f) {
        engine::Log::Error("ERROR: SplashScreenController: ShowScreensCoroutine(): no animator or no screen time; splash skipped");
        m_showScreensCoroutine = {};
        co_return;
    }
    // A screen time of 2.5 gives speed 0.4, so one second of animation lasts 2.5 seconds. The
    // check above rules out dividing by zero.
    animator->SetSpeed(1.0f / m_screenTime);
    animator->SetTrigger("show");
    // Gives the animator a frame to act on the trigger; checked at once, it could still be in
    // "default" and end the wait immediately.
    co_await engine::NextFrame{};
    for (;;) {
        // Fetched again on each pass, since the animator can be destroyed between frames; that
        // ends the wait too.
        animator = m_animator.Get();
        if (!animator || animator->GetCurrentStateInfo(0).IsName("default")) break;
        co_await engine::NextFrame{};
    }
    m_showScreensCoroutine = {};
}

} // namespace Orvex::Modules::Core::Loading
