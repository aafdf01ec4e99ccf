/*
 * Holds the flow until the target level is preloaded, or passes straight on when preloading is
 * off. Leaving the state marks loading as complete for good, since nothing sets the flag back.
 */
#include "game/flow/states/LoadingState.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelLoader.h"

#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void LoadingState::Inject(engine::Injector& injector)
{
    BaseGameState::Inject(injector);
    injector.Get(Analytics);
    injector.Get(Ads);
}

void LoadingState::OnEnter()
{
    // No interstitial right after start.
    Ads->ClearInterstitialTimer();
    PreloadThenNext();
}

void LoadingState::PreloadThenNext()
{
    if (!GameConfig->LevelPreLoads) {
        SetTrigger("OnNext");
        return;
    }
    // The trigger waits for the loader's callback, so the state stays active during the load.
    LevelLoader->Load(TargetLevelId(), [this](LevelResourceLoader&) { SetTrigger("OnNext"); });
}

void LoadingState::OnExit()
{
    m_isComplete = true;
    Analytics->CustomEvent("game_complete_load");
}

} // namespace Orvex::GameCore
