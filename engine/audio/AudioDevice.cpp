/*
 * Keeps a bounded log of audio calls, stamping each with the engine's real time, and holds the
 * listener volume.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

AudioDevice::AudioDevice(Engine& engine)
    : m_engine(engine)
{
}

void AudioDevice::Record(Call call)
{
    call.time = m_engine.Time().RealtimeSinceStartup();
    // Making room first holds the size at Capacity: call 257 pushes out call 1.
    if (m_calls.size() == Capacity) m_calls.pop_front();
    m_calls.push_back(std::move(call));
}

void AudioDevice::SetListenerVolume(float volume)
{
    m_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
