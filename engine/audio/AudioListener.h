#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Where sound is heard from; nothing is played, so switching it is all it does. The global
// volume of what every listener hears lives on the engine's audio device.
class AudioListener : public Behaviour {
public:
    // 1 until set; kept within [0, 1].
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace engine
