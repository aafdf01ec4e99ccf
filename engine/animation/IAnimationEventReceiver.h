#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Implemented by components that take the animation events of the animator on their object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
