/*
 * Compares the function name carried by an animation event with one fixed string and raises the
 * public event on a match; other names are ignored.
 */
#include "framework/helpers/GiftAnimatorEventListener.h"

namespace Orvex::Modules::Gift {

void GiftAnimatorEventListener::OnGiftOpenFinished()
{
    OnGiftOpenFinishedEvent.Raise();
}

void GiftAnimatorEventListener::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.functionName == "OnGiftOpenFinished") OnGiftOpenFinished();
}

} // namespace Orvex::Modules::Gift
