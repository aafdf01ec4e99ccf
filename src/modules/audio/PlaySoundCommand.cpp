/*
 * Plays an entry's clip as a one-shot: Execute requests the clip, and Play takes the load's answer
 * and hands the clip to the source. Each branch of Play ends in OnCompleted.
 */
#include "modules/audio/PlaySoundCommand.h"

#include "framework/assets/AssetReferenceExtension.h"

#include "engine/log/Log.h"

namespace Orvex::Modules::Audio {

PlaySoundCommand::PlaySoundCommand(engine::AudioSource* audioSource, AudioConfig* audioConfig, float pitch)
    : _audioSource(audioSource)
    , _audioConfig(audioConfig)
    , _pitch(pitch)
{
}

void PlaySoundCommand::Execute()
{
    if (!_audioConfig) {
        engine::Log::Error("PlaySoundCommand: Execute(): no sound to play");
        OnCompleted(false);
        return;
    }
    // AudioManager keeps no pointer to the command, so this share is what holds it until the load
    // answers.
    auto self = std::static_pointer_cast<PlaySoundCommand>(shared_from_this());
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::AudioClip>(
        _audioConfig->audioClip, [self](const engine::AssetHandle<engine::AudioClip>& handle) { self->Play(handle.Result(), handle.Error()); });
}

void PlaySoundCommand::Play(const engine::AudioClip* clip, const std::string& loadError)
{
    if (!clip) {
        engine::Log::Error("PlaySoundCommand: the clip of '{}' did not load: {}", _audioConfig->audioClipName, loadError);
        OnCompleted(false);
        return;
    }
    engine::AudioSource* source = _audioSource.Get();
    if (!source) {
        OnCompleted(false);
        return;
    }
    source->SetPitch(_pitch);
    source->PlayOneShot(*clip, _audioConfig->volume);
    // Reports that the sound was started, not that it has played to its end.
    OnCompleted(true);
}

} // namespace Orvex::Modules::Audio
