#include "engine/input/TouchGestures.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

TouchGestures::TouchGestures(Engine& engine)
    : m_input(engine.Extension<Input>())
{
    engine.Stages().Add(FrameStage::Input, Order, [this] { Raise(); });
}

TouchGestures& TouchGestures::Current()
{
    return Engine::Current().Extension<TouchGestures>();
}

void TouchGestures::Raise()
{
    // Listeners may put fingers down or lift them: those changes wait for the next frame, so the
    // list walked here stays as it is.
    for (const Finger& finger : m_input.Fingers()) {
        if (finger.Down) OnFingerDown.Raise(finger);
        if (finger.Set) OnFingerUpdate.Raise(finger);
        if (finger.Up) OnFingerUp.Raise(finger);
    }
}

} // namespace engine
