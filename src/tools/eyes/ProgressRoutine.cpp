/*
 * Runs a timed callback as a coroutine, one step a frame.
 */
#include "tools/eyes/ProgressRoutine.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Eyes {

engine::Routine ProgressRoutine(float duration, std::function<void(float)> step, std::function<void()> onComplete)
{
    float timer = 0.0f;
    while (timer < duration) {
        timer += engine::Engine::Current().Time().DeltaTime();
        // The cap makes the last step land on 1: a timer of 0.32 against a duration of 0.3 would
        // give about 1.07.
        step(std::min(1.0f, timer / duration));
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

} // namespace Orvex::TechArt::Tools::Eyes
