/*
 * Changes the track in two stages: Execute obtains the clip, then StartChange runs the Change
 * routine on the source to fade out, swap and fade in. The load callback and the routine each hold
 * a share of the command, so it must be owned by a shared_ptr before Execute. Destroy ends either
 * stage without calling OnCompleted.
 */
#include "modules/audio/ChangeMusicCommand.h"

#include "framework/assets/AssetReferenceExtension.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Audio {

ChangeMusicCommand::ChangeMusicCommand(engine::AudioSource* audioSource, AudioConfig* audioConfig, float fadeTime)
    : _audioSource(audioSource)
    , _audioConfig(audioConfig)
    , m_fadeTime(fadeTime)
{
}

void ChangeMusicCommand::Execute()
{
    if (!_audioConfig) {
        StartChange(nullptr);
        return;
    }
    // The clip may arrive after the caller has let go of the command, so the callback holds a
    // share.
    auto self = std::static_pointer_cast<ChangeMusicCommand>(shared_from_this());
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::AudioClip>(
        _audioConfig->audioClip, [self](const engine::AssetHandle<engine::AudioClip>& handle) {
            if (self->m_destroyed) return;
            if (!handle.Result())
                engine::Log::Error("ChangeMusicCommand: the clip of '{}' did not load: {}", self->_audioConfig->audioClipName, handle.Error());
            // After a failed load the result is null, so the old track fades out and nothing
            // replaces it.
            self->StartChange(handle.Result());
        });
}

void ChangeMusicCommand::Destroy()
{
    // The flag covers the wait for the clip, when there is no routine to stop yet.
    m_destroyed = true;
    if (_disposable) engine::Engine::Current().Routines().Stop(_disposable);
    _disposable = {};
}

void ChangeMusicCommand::StartChange(const engine::AudioClip* clip)
{
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !source->GetSceneObject().ActiveInHierarchy()) {
        engine::Log::Error("ChangeMusicCommand: the music source is gone or switched off");
        OnCompleted(false);
        return;
    }
    // The routine gets its own copy, since it runs on for frames after the load callback has
    // returned.
    std::optional<engine::AudioClip> newClip;
    if (clip) newClip = *clip;
    // A change without fade ends inside StartRoutine, and its completion may drop every other owner.
    const auto self = std::static_pointer_cast<ChangeMusicCommand>(shared_from_this());
    const engine::RoutineHandle routine = source->StartRoutine(Change(self, source, std::move(newClip)));
    if (!IsCompleted()) _disposable = routine;
}

engine::Routine ChangeMusicCommand::Change(
    std::shared_ptr<ChangeMusicCommand> self, engine::AudioSource* source, std::optional<engine::AudioClip> clip)
{
    // The routine runs on the source, so the source outlives every step of it.
    const engine::Time& time = engine::Engine::Current().Time();
    const float fadeTime = self->m_fadeTime;
    float t = 0.0f;
    if (fadeTime > 0.0f && source->Clip() && source->IsPlaying()) {
        const float startVolume = source->Volume();
        while (t < fadeTime) {
            t += time.DeltaTime();
            // With a fade time of 2 and a start volume of 0.8, t = 0.5 gives 0.8 * (1 - 0.25) =
            // 0.6.
            source->SetVolume(startVolume * (1.0f - t / fadeTime));
            co_await engine::NextFrame{};
        }
    }
    source->Stop();
    // Silent before Play, so the new track does not start at the old one's volume.
    source->SetVolume(0.0f);
    source->SetClip(clip ? &*clip : nullptr);
    if (clip) {
        // A clip only comes from an entry, so the entry is not null here.
        const float volume = self->_audioConfig->volume;
        source->Play();
        t = 0.0f;
        while (fadeTime > 0.0f && t < fadeTime) {
            t += time.DeltaTime();
            // Rises to the entry's own volume: at volume 0.6 and fade time 2, t = 1 gives 0.3.
            source->SetVolume(t / fadeTime * volume);
            co_await engine::NextFrame{};
        }
        // The last step can pass the fade time, so the exact volume is set here; without a fade
        // this is the only rise from 0.
        source->SetVolume(volume);
    }
    self->OnCompleted(true);
}

} // namespace Orvex::Modules::Audio
