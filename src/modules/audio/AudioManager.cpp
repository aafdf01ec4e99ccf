/*
 * Turns sound and music names into commands: the database finds the entry, and a factory makes the
 * command that loads and plays its clip. Sound commands are not kept, whereas the music command is
 * held so that the next change can stop it. Switch changes and application pauses both end in
 * ApplyMutes, which works out the mute of each source anew.
 */
#include "modules/audio/AudioManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Audio {

void AudioManager::Inject(engine::Injector& injector)
{
    injector.Get(m_audioDatabase);
    injector.Get(m_playSoundFactory);
    injector.Get(m_changeMusicFactory);
    injector.Get(m_preferences);
}

void AudioManager::Awake()
{
    if (!soundsSource || !musicSource) engine::Log::Error("AudioManager: Awake(): the sound or the music source is not set");
    if (musicSource) musicSource->SetLoop(true);
    ApplyMutes();
}

void AudioManager::Update()
{
    // May end slightly below 0, which IsCooldown also takes as over.
    if (_cooldown > 0.0f) _cooldown -= engine::Engine::Current().Time().DeltaTime();
}

void AudioManager::OnDestroy()
{
    // Ends a running fade and keeps a change that still waits for its clip from starting later.
    if (m_changeMusicCommand) m_changeMusicCommand->Destroy();
    m_changeMusicCommand.reset();
}

void AudioManager::OnApplicationPause(bool paused)
{
    // Only the sources: the stored switches are the player's, and a process killed while
    // paused must come back with them as they were.
    m_paused = paused;
    ApplyMutes();
}

void AudioManager::PlaySound(std::string_view soundName, float pitch, float cooldown)
{
    // A refused sound is dropped, not queued.
    if (IsCooldown() || !m_canPlay || soundName.empty() || !m_audioDatabase || !m_playSoundFactory) return;
    AudioConfig* entry = m_audioDatabase->GetSoundByName(soundName);
    if (!entry) return;
    m_playSoundFactory->Create(soundsSource.Get(), entry, pitch)->Execute();
    // Reached only for a known entry, so a wrong name blocks nothing. A call without a cooldown
    // leaves the value as it is.
    if (cooldown > 0.0f) _cooldown = cooldown;
}

void AudioManager::PlayMusic(std::string_view musicName, float fadeTime)
{
    if (!m_canPlay || !m_changeMusicFactory) return;
    // An unknown name is passed on as a null entry, which makes the command stop the music.
    AudioConfig* entry = m_audioDatabase ? m_audioDatabase->GetSoundByName(musicName) : nullptr;
    // The old fade has to end first, or two routines would set the volume of the same source.
    if (m_changeMusicCommand) m_changeMusicCommand->Destroy();
    m_changeMusicCommand = m_changeMusicFactory->Create(musicSource.Get(), entry, fadeTime);
    const ChangeMusicCommand* command = m_changeMusicCommand.get();
    m_changeMusicCommand->AddCompleted([this, command](Orvex::Core::Commands::ICommand&, bool) {
        // Completion can come inside Execute or many frames later. The comparison lets a command
        // clear the member only while it is still the one held there.
        if (m_changeMusicCommand.get() == command) m_changeMusicCommand.reset();
    });
    m_changeMusicCommand->Execute();
}

bool AudioManager::IsSoundActive() const
{
    return IsStoredOn(SOUND_KEY);
}

void AudioManager::SetIsSoundActive(bool active)
{
    Store(SOUND_KEY, active);
    ApplyMutes();
}

bool AudioManager::IsMusicActive() const
{
    return IsStoredOn(MUSIC_KEY);
}

void AudioManager::SetIsMusicActive(bool active)
{
    Store(MUSIC_KEY, active);
    ApplyMutes();
}

bool AudioManager::IsStoredOn(std::string_view key) const
{
    // Without preferences both switches read as on, and Store has nowhere to keep a change.
    return !m_preferences || m_preferences->GetInt(key, 1) == 1;
}

void AudioManager::Store(std::string_view key, bool active)
{
    if (m_preferences) m_preferences->SetInt(key, active ? 1 : 0);
}

void AudioManager::ApplyMutes()
{
    if (soundsSource) soundsSource->SetMute(m_paused || !IsSoundActive());
    if (musicSource) musicSource->SetMute(m_paused || !IsMusicActive());
}

const engine::FieldTable<AudioManager>& AudioManager::Fields()
{
    static const auto table = engine::FieldTable<AudioManager>{}
        .Add("soundsSource", &AudioManager::soundsSource)
        .Add("musicSource", &AudioManager::musicSource);
    return table;
}

} // namespace Orvex::Modules::Audio
