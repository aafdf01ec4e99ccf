#pragma once

#include "modules/audio/IAudioDatabase.h"

#include "engine/serialization/FieldTable.h"

#include <vector>

namespace Orvex::Modules::Audio {

// The authored list of every sound and music track, by name.
class AudioDatabase : public IAudioDatabase {
public:
    AudioConfig* GetSoundByName(std::string_view soundName) override;

    static const engine::FieldTable<AudioDatabase>& Fields();

    std::vector<AudioConfig> audioClips;
};

} // namespace Orvex::Modules::Audio
