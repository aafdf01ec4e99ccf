#pragma once

#include "game/flow/states/InterstitialWait.h"
#include "game/flow/states/SubLevelCompleteState.h"

namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::GameCore {

// The game's sub-level complete: an interstitial may run before every sub-level but the
// first; meanwhile the sub-level counter shows the one just won.
class CustomSubLevelCompleteState : public SubLevelCompleteState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomSubLevelCompleteState>(container); }

protected:
    void OnEnter() override;
    void OnExit() override;

    Core::Ads::IAds* Ads = nullptr;

private:
    void OnInterstitialEnded(int subLevelCount);

    InterstitialWait m_interstitial;
};

} // namespace Orvex::GameCore
