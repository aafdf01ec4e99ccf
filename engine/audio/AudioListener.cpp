/*
 * Forwards both static calls to the current engine's AudioDevice, so listeners share one volume
 * and store none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

float AudioListener::Volume()
{
    return Engine::Current().Extension<AudioDevice>().ListenerVolume();
}

void AudioListener::SetVolume(float volume)
{
    Engine::Current().Extension<AudioDevice>().SetListenerVolume(volume);
}

} // namespace engine
