#pragma once

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvex::Modules::Gift {

// Relays the end of a gift-opening animation: the clip's "OnGiftOpenFinished" event raises
// OnGiftOpenFinishedEvent.
class GiftAnimatorEventListener : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    engine::Event<> OnGiftOpenFinishedEvent;

    void OnGiftOpenFinished();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Orvex::Modules::Gift
