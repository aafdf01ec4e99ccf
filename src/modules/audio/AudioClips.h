#pragma once

namespace Orvex::Modules::Audio {

// The kinds of entry the audio database is expected to hold; each entry's name is the kind's name.
enum class AudioClips : int {
    MusicIngame = 0,
    SfxBtn = 1,
};

} // namespace Orvex::Modules::Audio
