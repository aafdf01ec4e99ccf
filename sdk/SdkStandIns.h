#pragma once

#include "sdk/ads/MoPubSdk.h"
#include "sdk/amplitude/AmplitudePlugin.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/facebook/FacebookSdk.h"
#include "sdk/firebase/FirebaseSdk.h"
#include "sdk/referrer/InstallReferrerNative.h"
#include "sdk/review/StoreReviewService.h"
#include "sdk/tracking/TrackingConsentDialog.h"

#include <filesystem>
#include <memory>

namespace engine {
class DiContainer;
}

namespace sdk {

class AnalyticsSink;

// The outside services of one run, which the platform installer hands to the game. The
// analytics SDKs come only with somewhere for their events to go; without them the game runs as
// in the editor, where none of them is present.
class SdkStandIns {
public:
    struct AnalyticsSdks {
        AnalyticsSdks(AnalyticsSink& sink, FirebaseScenario firebaseScenario, const std::filesystem::path& dataDirectory);

        AmplitudePlugin amplitude;
        AppMetrica appMetrica;
        FacebookSdk facebook;
        FirebaseSdk firebase;
    };

    SdkStandIns();
    // Firebase plays the scenario and keeps its files in the data directory (in memory when empty).
    SdkStandIns(AnalyticsSink& sink, FirebaseScenario firebaseScenario, const std::filesystem::path& dataDirectory = {});
    ~SdkStandIns();
    SdkStandIns(const SdkStandIns&) = delete;
    SdkStandIns& operator=(const SdkStandIns&) = delete;

    // Binds every stand-in there is into the container.
    void Bind(engine::DiContainer& container);

    // nullptr without the analytics SDKs.
    AnalyticsSdks* Analytics() { return m_analytics.get(); }

    MoPubSdk ads;
    AppsFlyerSdk attribution;
    InstallReferrerNative installReferrer;
    StoreReviewService storeReview;
    TrackingConsentDialog trackingConsent;

private:
    std::unique_ptr<AnalyticsSdks> m_analytics;
};

} // namespace sdk
