#pragma once

#include "sdk/ads/MoPubSdk.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/referrer/InstallReferrerNative.h"
#include "sdk/review/StoreReviewService.h"
#include "sdk/tracking/TrackingConsentDialog.h"

namespace sdk {

// The outside services of one run, which the platform installer hands to the game.
struct SdkStandIns {
    MoPubSdk ads;
    AppsFlyerSdk attribution;
    InstallReferrerNative installReferrer;
    StoreReviewService storeReview;
    TrackingConsentDialog trackingConsent;
};

} // namespace sdk
