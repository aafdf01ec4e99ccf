#pragma once

#include "game/flow/states/LevelFailState.h"
#include "game/flow/states/MenuReturn.h"

namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::GameCore {

// The game's lost sub-level: the failure goes to analytics only when the player leaves for the
// menu, which runs an interstitial with the sound muted.
class CustomLevelFailState : public LevelFailState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomLevelFailState>(container); }

protected:
    void OnEnter() override;
    void OnExit() override;
    // No menu is open while a level ends, so nothing completes this state.
    void OnStateComplete() override {}
    void OnReturnToMenu() override;
    virtual void OnTrackFailEvent();

    Core::Ads::IAds* Ads = nullptr;

private:
    MenuReturn m_menuReturn;
};

} // namespace Orvex::GameCore
