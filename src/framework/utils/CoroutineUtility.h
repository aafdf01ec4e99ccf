#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace DevTools::Common::CoroutineUtility {

// Calls onFinished after `delay` seconds of scaled time; at once when delay <= 0.
engine::Routine CallActionDelayCoroutine(float delay, std::function<void()> onFinished);
// Calls action with the elapsed share of animationTime in real time once a frame, from the
// frame after the start; the last frame calls it with the raw share (over 1) and then with 1.
engine::Routine LerpCoroutine(std::function<void(float)> action, float animationTime);
// Ends when the primary pointer has gone down and come up again.
engine::Routine WaitForClick();

} // namespace DevTools::Common::CoroutineUtility
