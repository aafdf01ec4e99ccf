#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"

namespace engine {

class Engine;
class Input;

// The touch-gesture events every listener shares, raised in the input phase right after the
// fingers of the frame are known: per finger, in the order the fingers went down, its down (the
// frame it touched), its update (every frame it touches, the first one included) and its up (the
// frame it lifted).
class TouchGestures {
public:
    static constexpr int Order = 10; // in the input phase, after Input

    explicit TouchGestures(Engine& engine);

    static TouchGestures& Current();

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;

private:
    void Raise();

    Input& m_input;
};

} // namespace engine
