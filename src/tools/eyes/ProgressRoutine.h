#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace Orvex::TechArt::Tools::Eyes {

// Every frame adds the frame time to a timer and, while the timer was below `duration` at the
// frame's start, calls step(min(1, timer / duration)); the first step runs at once. Then
// onComplete (if any) runs. A duration of 0 or less runs no step.
engine::Routine ProgressRoutine(float duration, std::function<void(float)> step, std::function<void()> onComplete);

} // namespace Orvex::TechArt::Tools::Eyes
