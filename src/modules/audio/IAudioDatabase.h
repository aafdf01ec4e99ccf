#pragma once

#include "modules/audio/AudioConfig.h"

#include <string_view>

namespace Orvex::Modules::Audio {

class IAudioDatabase {
public:
    virtual ~IAudioDatabase() = default;

    // The first entry of that name, or nullptr. Entries live as long as the database.
    virtual AudioConfig* GetSoundByName(std::string_view soundName) = 0;
};

} // namespace Orvex::Modules::Audio
