#pragma once

#include "modules/audio/AudioConfig.h"

#include "framework/commands/AbstractCommand.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Factory.h"

namespace Orvex::Modules::Audio {

// Plays one entry's clip once on a source, loading the clip first when it has not loaded yet.
// The source keeps the pitch for the sounds after it. Fails when the clip cannot be loaded or
// the source is gone by then.
class PlaySoundCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<PlaySoundCommand, engine::AudioSource*, AudioConfig*, float> {};

    // The entry must outlive the command (the database holds it).
    PlaySoundCommand(engine::AudioSource* audioSource, AudioConfig* audioConfig, float pitch);

    void Execute() override;

private:
    void Play(const engine::AudioClip* clip, const std::string& loadError);

    engine::Ref<engine::AudioSource> _audioSource;
    AudioConfig* _audioConfig;
    float _pitch;
};

} // namespace Orvex::Modules::Audio
