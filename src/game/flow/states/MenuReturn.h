#pragma once

#include "game/flow/states/InterstitialWait.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvex::GameCore {

// The way back to the menu from a level's end: the sound muted while an interstitial may run,
// then restored, then the menu trigger, once per entry of the end state. Leaving the state
// drops the ad handlers and gives back a muted sound.
class MenuReturn {
public:
    // A new entry of the end state.
    void Reset();
    // A second call in one entry does nothing.
    void Start(Core::Ads::IAds& ads, std::optional<std::string> placement, std::function<void()> goToMenu);
    void OnStateExit();
    bool IsStarted() const { return m_isStarted; }

private:
    void GoToMenu();
    void RestoreVolume();

    InterstitialWait m_interstitial;
    std::function<void()> m_goToMenu;
    float m_previousAudioVolume = 1.0f;
    bool m_isMuted = false;
    bool m_isStarted = false;
    bool m_isSetTriggerToMenu = false;
};

} // namespace Orvex::GameCore
