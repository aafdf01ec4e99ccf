#pragma once

#include "modules/audio/ChangeMusicCommand.h"
#include "modules/audio/IAudioDatabase.h"
#include "modules/audio/IAudioManager.h"
#include "modules/audio/PlaySoundCommand.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/storage/IKeyValueStore.h"

#include <memory>
#include <string_view>

namespace Orvex::Modules::Audio {

// The audio service on its own object: one-shot sounds on one source, looping music on another.
// The player's switches live in the preferences under SOUND_KEY and MUSIC_KEY (1 on, else off,
// on when never set); pausing the application silences both sources without touching them.
class AudioManager : public engine::Behaviour, public IAudioManager {
public:
    static constexpr std::string_view SOUND_KEY = "AudioManager_IsSoundActive";
    static constexpr std::string_view MUSIC_KEY = "AudioManager_IsMusicActive";

    void Inject(engine::Injector& injector) override;

    bool CanPlay() const override { return m_canPlay; }
    void SetCanPlay(bool canPlay) override { m_canPlay = canPlay; }
    void PlaySound(std::string_view soundName, float pitch = 1.0f, float cooldown = 0.0f) override;
    void PlayMusic(std::string_view musicName, float fadeTime) override;
    bool IsSoundActive() const override;
    void SetIsSoundActive(bool active) override;
    bool IsMusicActive() const override;
    void SetIsMusicActive(bool active) override;

    void MuteSounds() { SetIsSoundActive(false); }
    void UnMuteSounds() { SetIsSoundActive(true); }
    void MuteMusic() { SetIsMusicActive(false); }
    void UnMuteMusic() { SetIsMusicActive(true); }

    bool IsCooldown() const { return _cooldown > 0.0f; }

    static const engine::FieldTable<AudioManager>& Fields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsStoredOn(std::string_view key) const;
    void Store(std::string_view key, bool active);
    // Each source is heard when its switch is on and the application runs.
    void ApplyMutes();

    IAudioDatabase* m_audioDatabase = nullptr;
    PlaySoundCommand::Factory* m_playSoundFactory = nullptr;
    ChangeMusicCommand::Factory* m_changeMusicFactory = nullptr;
    engine::IKeyValueStore* m_preferences = nullptr;
    engine::Ref<engine::AudioSource> soundsSource;
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<ChangeMusicCommand> m_changeMusicCommand;
    float _cooldown = 0.0f;
    bool m_canPlay = true;
    bool m_paused = false;
};

} // namespace Orvex::Modules::Audio
