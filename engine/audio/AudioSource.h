#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

#include <optional>

namespace engine {

// Plays clips into the engine's AudioDevice: one clip of its own (music, loops) and any number of
// one-shots over it. A source plays only while it is active and enabled; switching it off stops it.
class AudioSource : public Behaviour {
public:
    // The source keeps its own copy of the clip, so an asset may be released while it is set.
    const AudioClip* Clip() const { return m_clip ? &*m_clip : nullptr; }
    void SetClip(const AudioClip* clip);

    float Volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // A muted source goes on playing, unheard.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }

    // The clip from its start; nothing without a clip, and a warning while switched off.
    void Play();
    void Stop();
    // Until Stop, or until the clip's length of real time has passed when it does not loop.
    bool IsPlaying() const;
    // Over whatever else plays, at the source's volume times `volumeScale`; IsPlaying does not see it.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    static const FieldTable<AudioSource>& Fields();

protected:
    void OnDisable() override { m_playing = false; }

private:
    bool CanPlay(const char* call) const;
    void Record(AudioDevice::CallKind kind, const AudioClip* clip, float volume) const;

    std::optional<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playing = false;
    double m_startedAt = 0.0;
};

} // namespace engine
