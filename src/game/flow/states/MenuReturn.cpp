/*
 * Mutes the sound, waits for the interstitial and then calls the given menu callback. The flags
 * keep each step to one run per entry, so Reset() has to come before a new entry's Start().
 */
#include "game/flow/states/MenuReturn.h"

#include "engine/audio/AudioListener.h"

#include <utility>

namespace Orvex::GameCore {

void MenuReturn::Reset()
{
    m_interstitial.Cancel();
    m_isStarted = false;
    m_isSetTriggerToMenu = false;
}

void MenuReturn::Start(Core::Ads::IAds& ads, std::optional<std::string> placement, std::function<void()> goToMenu)
{
    // A second return would remember the muted volume and never restore the real one.
    if (m_isStarted) return;
    m_isStarted = true;
    m_previousAudioVolume = engine::AudioListener::Volume();
    engine::AudioListener::SetVolume(0.0f);
    m_isMuted = true;
    m_goToMenu = std::move(goToMenu);
    m_interstitial.Start(ads, std::move(placement), [this] { GoToMenu(); });
}

void MenuReturn::OnStateExit()
{
    m_interstitial.Cancel();
    RestoreVolume();
}

void MenuReturn::GoToMenu()
{
    if (m_isSetTriggerToMenu) return;
    RestoreVolume();
    // Set before the callback, so a call back into this method from there returns at once.
    m_isSetTriggerToMenu = true;
    if (m_goToMenu) m_goToMenu();
}

void MenuReturn::RestoreVolume()
{
    // Both GoToMenu() and OnStateExit() come here; the flag stops the second from overwriting a
    // volume changed in between.
    if (!m_isMuted) return;
    m_isMuted = false;
    engine::AudioListener::SetVolume(m_previousAudioVolume);
}

} // namespace Orvex::GameCore
