#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

// A short floating text a fighter's label throws up; its show clip ends in OnAnimationShowFinish.
class UIStatsMessage : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    static const engine::FieldTable<UIStatsMessage>& Fields();

    engine::Event<UIStatsMessage&> EventAnimationShowFinished;

    void Show(const std::string& message);
    void OnAnimationShowFinish();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

private:
    engine::Ref<engine::Text> m_statsMessageText;
    engine::Ref<engine::Animator> m_animator;
};

} // namespace Game::UI
