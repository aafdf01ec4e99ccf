#pragma once

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <initializer_list>
#include <string_view>

namespace engine {
class Animator;
}

namespace Game {

// The catapult's animator and the calls its show and throw clips make when they end.
class CatapultAnimator : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    engine::Event<> EventThrowFinished;
    engine::Event<> EventShowFinished;

    engine::Animator* Animator() const;

    // Resets each of `resetTriggers`, then sets `triggerName`.
    void SetTrigger(std::string_view triggerName, std::initializer_list<std::string_view> resetTriggers = {});

    void OnAnimatorThrowFinished() { EventThrowFinished.Raise(); }
    void OnAnimatorShowFinished() { EventShowFinished.Raise(); }
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    static const engine::FieldTable<CatapultAnimator>& Fields();

private:
    engine::Ref<engine::Animator> m_animator;
};

} // namespace Game
