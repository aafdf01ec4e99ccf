#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Modules::Audio {

// One named sound or music track of the audio database.
struct AudioConfig {
    std::string audioClipName;
    // An audio clip asset; its first play starts the load, which the entry then keeps.
    engine::AssetReference audioClip;
    float volume = 1.0f;

    static const engine::FieldTable<AudioConfig>& Fields()
    {
        static const auto table = engine::FieldTable<AudioConfig>{}
            .Add("audioClipName", &AudioConfig::audioClipName)
            .Add("audioClip", &AudioConfig::audioClip)
            .Add("volume", &AudioConfig::volume);
        return table;
    }
};

} // namespace Orvex::Modules::Audio
