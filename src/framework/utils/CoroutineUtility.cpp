/*
 * Coroutines for a delayed call, a timed interpolation and a click wait, each suspending with
 * co_await so that frames go on meanwhile.
 */
#include "framework/utils/CoroutineUtility.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace DevTools::Common::CoroutineUtility {

engine::Routine CallActionDelayCoroutine(float delay, std::function<void()> onFinished)
{
    if (delay > 0.0f) co_await engine::Seconds{delay};
    if (onFinished) onFinished();
}

engine::Routine LerpCoroutine(std::function<void(float)> action, float animationTime)
{
    const engine::Time& time = engine::Engine::Current().Time();
    const double start = time.RealtimeSinceStartup();
    const double end = start + animationTime;
    co_await engine::NextFrame{};
    for (;;) {
        // One clock reading serves both the share and the end test: started at 10 with an
        // animationTime of 2, a frame at 12.1 passes 1.05 and leaves the loop, and the call below
        // it passes exactly 1.
        const double now = time.RealtimeSinceStartup();
        if (action) action(static_cast<float>((now - start) / animationTime));
        if (end < now) break;
        co_await engine::NextFrame{};
    }
    if (action) action(1.0f);
}

engine::Routine WaitForClick()
{
    const engine::Input& input = engine::Engine::Current().Extension<engine::Input>();
    while (!input.PrimaryDown()) co_await engine::NextFrame{};
    while (!input.PrimaryUp()) co_await engine::NextFrame{};
}

} // namespace DevTools::Common::CoroutineUtility
