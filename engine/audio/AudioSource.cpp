/*
 * Tracks playback with a flag and a start time, and reports calls to the device through Record.
 * Play and PlayOneShot both have to pass CanPlay, but a one-shot leaves the flag and start time
 * alone. The flag is not cleared when a clip runs out, so IsPlaying works out the end from the
 * clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void AudioSource::SetClip(const AudioClip* clip)
{
    if (clip) m_clip = *clip;
    else m_clip.reset();
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play()
{
    // The clip is tested first, so a source without one returns before CanPlay can log a warning.
    if (!m_clip || !CanPlay("Play")) return;
    m_playing = true;
    m_startedAt = Engine::Current().Time().RealtimeSinceStartup();
    Record(AudioDevice::CallKind::Play, Clip(), m_volume);
}

void AudioSource::Stop()
{
    // A clip that ran out still has the flag set, so a later Stop is recorded; a second Stop is
    // not.
    if (!m_playing) return;
    m_playing = false;
    Record(AudioDevice::CallKind::Stop, Clip(), m_volume);
}

bool AudioSource::IsPlaying() const
{
    if (!m_playing || !m_clip) return false;
    // A 2 second clip started at 10 is playing at 11 and over at 12. The length is that of the
    // clip set now, so changing the clip midway moves the end.
    return m_loop || Engine::Current().Time().RealtimeSinceStartup() - m_startedAt < m_clip->length;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (!CanPlay("PlayOneShot")) return;
    // A volume of 0.5 with a scale of 3 gives 1.5, recorded as 1.
    Record(AudioDevice::CallKind::PlayOneShot, &clip, std::clamp(m_volume * volumeScale, 0.0f, 1.0f));
}

bool AudioSource::CanPlay(const char* call) const
{
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource: {}(): '{}' is switched off and plays nothing", call, GetSceneObject().Name());
    return false;
}

void AudioSource::Record(AudioDevice::CallKind kind, const AudioClip* clip, float volume) const
{
    Engine::Current().Extension<AudioDevice>().Record(
        {kind, GetSceneObject().Name(), clip ? clip->name : std::string(), volume, m_pitch, m_mute});
}

const FieldTable<AudioSource>& AudioSource::Fields()
{
    static const auto table = FieldTable<AudioSource>{}
        .Add("m_Volume", &AudioSource::m_volume)
        .Add("m_Pitch", &AudioSource::m_pitch)
        .Add("m_Loop", &AudioSource::m_loop)
        .Add("m_Mute", &AudioSource::m_mute);
    return table;
}

} // namespace engine
