/*
 * Sets triggers on the catapult's animator and turns the events its clips fire into engine events
 * that other code can subscribe to.
 */
#include "game/final/catapult/CatapultAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"

namespace Game {

const engine::FieldTable<CatapultAnimator>& CatapultAnimator::Fields()
{
    static const auto table = engine::FieldTable<CatapultAnimator>{}.Add("m_animator", &CatapultAnimator::m_animator);
    return table;
}

engine::Animator* CatapultAnimator::Animator() const
{
    return m_animator.Get();
}

void CatapultAnimator::SetTrigger(std::string_view triggerName, std::initializer_list<std::string_view> resetTriggers)
{
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // The resets come first, so a name that is also in the reset list still ends up set.
    for (std::string_view reset : resetTriggers) animator->ResetTrigger(reset);
    animator->SetTrigger(triggerName);
}

void CatapultAnimator::OnAnimationEvent(const engine::AnimationEvent& event)
{
    // Clip events are matched by function name alone; one with another name is ignored.
    if (event.functionName == "OnAnimatorThrowFinished") OnAnimatorThrowFinished();
    else if (event.functionName == "OnAnimatorShowFinished") OnAnimatorShowFinished();
}

} // namespace Game
