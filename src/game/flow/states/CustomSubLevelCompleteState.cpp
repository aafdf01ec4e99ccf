/*
 * Decides whether an interstitial is tried between two sub-levels, then fires "OnNext" either way.
 * The sub-level counter is lowered for the wait and raised again afterwards.
 */
#include "game/flow/states/CustomSubLevelCompleteState.h"

#include "modules/model/user/User.h"
#include "services/ads/IAds.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void CustomSubLevelCompleteState::Inject(engine::Injector& injector)
{
    SubLevelCompleteState::Inject(injector);
    injector.Get(Ads);
}

void CustomSubLevelCompleteState::OnEnter()
{
    auto& profile = Profile();
    const int count = SubLevelCount(profile.CurrentLevelIndex.Value());
    // After the last sub-level no ad is asked for here.
    if (profile.CurrentSubLevel.Value() == count) {
        SetTrigger("OnNext");
        return;
    }
    profile.CurrentSubLevel.SetValue(profile.CurrentSubLevel.Value() - 1);
    m_interstitial.Start(*Ads, "after_sublevel_completed", [this, count] { OnInterstitialEnded(count); });
}

void CustomSubLevelCompleteState::OnInterstitialEnded(int subLevelCount)
{
    auto& profile = Profile();
    // With 3 sub-levels and a counter of 1 on entry, the wait runs at 0, and 0 + 1 < 3 brings it
    // back to 1.
    if (profile.CurrentSubLevel.Value() + 1 < subLevelCount) profile.CurrentSubLevel.SetValue(profile.CurrentSubLevel.Value() + 1);
    SetTrigger("OnNext");
}

void CustomSubLevelCompleteState::OnExit()
{
    m_interstitial.Cancel();
    SubLevelCompleteState::OnExit();
}

} // namespace Orvex::GameCore
