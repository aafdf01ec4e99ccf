#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvex::Core::Utils::CanvasGroupTween {

// The group's alpha from where it stands to endValue over duration seconds.
engine::Tween DoAlpha(engine::CanvasGroup& target, float endValue, float duration);

} // namespace Orvex::Core::Utils::CanvasGroupTween
