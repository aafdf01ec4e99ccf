#pragma once

#include "modules/audio/AudioConfig.h"

#include "framework/commands/AbstractCommand.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/di/Factory.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvex::Modules::Audio {

// Fades the source's playing track out, then the entry's clip in, each over the fade time of
// scaled frame time, as a routine on the source. A fade time of 0 or less switches at once.
// Without an entry, or when its clip fails to load, the music just stops.
class ChangeMusicCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<ChangeMusicCommand, engine::AudioSource*, AudioConfig*, float> {};

    // The entry, when given, must outlive the command (the database holds it).
    ChangeMusicCommand(engine::AudioSource* audioSource, AudioConfig* audioConfig, float fadeTime);

    void Execute() override;
    // Stops the fade where it is; a change still waiting for its clip never starts.
    void Destroy();

private:
    void StartChange(const engine::AudioClip* clip);
    static engine::Routine Change(std::shared_ptr<ChangeMusicCommand> self, engine::AudioSource* source, std::optional<engine::AudioClip> clip);

    engine::Ref<engine::AudioSource> _audioSource;
    AudioConfig* _audioConfig;
    float m_fadeTime;
    engine::RoutineHandle _disposable;
    bool m_destroyed = false;
};

} // namespace Orvex::Modules::Audio
