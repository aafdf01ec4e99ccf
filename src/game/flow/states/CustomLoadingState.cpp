/*
 * Clears the interstitial timer and saves the sub-level counter as 0 before preloading and moving
 * on.
 */
#include "game/flow/states/CustomLoadingState.h"

#include "modules/model/user/User.h"

#include "services/ads/IAds.h"

namespace Orvex::GameCore {

void CustomLoadingState::OnEnter()
{
    Ads->ClearInterstitialTimer();
    Profile().CurrentSubLevel.SetValue(0);
    User->Save();
    PreloadThenNext();
}

} // namespace Orvex::GameCore
