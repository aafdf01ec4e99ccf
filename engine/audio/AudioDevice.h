#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

class Engine;

// Where sound would go. Nothing is played, so the device keeps the latest calls the audio sources
// made (the oldest are dropped past Capacity), for tests and tools. One per engine:
// Engine::Extension<AudioDevice>().
class AudioDevice {
public:
    static constexpr std::size_t Capacity = 256;

    enum class CallKind { Play, PlayOneShot, Stop };

    struct Call {
        CallKind kind = CallKind::Play;
        std::string source; // the source's object name
        std::string clip;   // empty for a stop without a clip
        float volume = 1.0f; // for a one-shot, the source's volume times the shot's scale
        float pitch = 1.0f;
        bool muted = false;
        double time = 0.0; // real time since start
    };

    explicit AudioDevice(Engine& engine);

    void Record(Call call);
    const std::deque<Call>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // The global volume every listener hears at, recorded as it changes.
    float ListenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float volume);

private:
    Engine& m_engine;
    std::deque<Call> m_calls;
    float m_listenerVolume = 1.0f;
};

} // namespace engine
