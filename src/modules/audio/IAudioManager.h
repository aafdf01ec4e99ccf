#pragma once

#include <string_view>

namespace Orvex::Modules::Audio {

// Sounds and music by their names in the audio database, with the player's two on/off switches
// kept in the device's preferences.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // While false nothing new starts.
    virtual bool CanPlay() const = 0;
    virtual void SetCanPlay(bool canPlay) = 0;
    // A `cooldown` above 0 refuses every sound for that many seconds from now on.
    virtual void PlaySound(std::string_view soundName, float pitch = 1.0f, float cooldown = 0.0f) = 0;
    // Fades the playing track out and the named one in, each over `fadeTime` seconds; a name the
    // database does not have only stops the music.
    virtual void PlayMusic(std::string_view musicName, float fadeTime) = 0;
    virtual bool IsSoundActive() const = 0;
    virtual void SetIsSoundActive(bool active) = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void SetIsMusicActive(bool active) = 0;
};

} // namespace Orvex::Modules::Audio
