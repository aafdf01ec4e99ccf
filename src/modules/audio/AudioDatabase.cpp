/*
 * Finds an audio entry by scanning the authored list in order.
 */
#include "modules/audio/AudioDatabase.h"

namespace Orvex::Modules::Audio {

AudioConfig* AudioDatabase::GetSoundByName(std::string_view soundName)
{
    // By reference, so the returned pointer is to the stored entry; growing the vector would
    // invalidate it.
    for (AudioConfig& entry : audioClips)
        if (entry.audioClipName == soundName) return &entry;
    return nullptr;
}

const engine::FieldTable<AudioDatabase>& AudioDatabase::Fields()
{
    static const auto table = engine::FieldTable<AudioDatabase>{}.Add("audioClips", &AudioDatabase::audioClips);
    return table;
}

} // namespace Orvex::Modules::Audio
