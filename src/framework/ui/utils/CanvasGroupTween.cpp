/*
 * Builds the alpha tween from the group's own getter and setter and returns it to the caller for
 * further setup.
 */
#include "framework/ui/utils/CanvasGroupTween.h"

#include "engine/tween/Tweens.h"

namespace Orvex::Core::Utils::CanvasGroupTween {

engine::Tween DoAlpha(engine::CanvasGroup& target, float endValue, float duration)
{
    return engine::Tweens::To(target, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, endValue, duration);
}

} // namespace Orvex::Core::Utils::CanvasGroupTween
