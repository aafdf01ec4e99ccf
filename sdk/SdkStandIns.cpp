/*
 * Owns the service objects of one run and binds them into a dependency container. The analytics
 * group exists only when built with a sink, and Bind leaves it out otherwise. Amplitude is not
 * bound: it is reached through the plug-in's process-wide pointer, set on construction and cleared
 * on destruction.
 */
#include "sdk/SdkStandIns.h"

#include "engine/di/DiContainer.h"

#include <utility>

namespace sdk {

SdkStandIns::AnalyticsSdks::AnalyticsSdks(AnalyticsSink& sink, FirebaseScenario firebaseScenario, const std::filesystem::path& dataDirectory)
    : amplitude(&sink)
    , appMetrica(&sink)
    , facebook(&sink)
    , firebase(std::move(firebaseScenario), &sink, dataDirectory)
{
}

SdkStandIns::SdkStandIns() = default;

SdkStandIns::SdkStandIns(AnalyticsSink& sink, FirebaseScenario firebaseScenario, const std::filesystem::path& dataDirectory)
    : attribution(&sink)
    , m_analytics(std::make_unique<AnalyticsSdks>(sink, std::move(firebaseScenario), dataDirectory))
{
    // The native plug-in is part of the process, not of the container.
    AmplitudePlugin::Load(&m_analytics->amplitude);
}

SdkStandIns::~SdkStandIns()
{
    // Cleared only while it still points here, so another instance loaded since then stays in
    // place.
    if (m_analytics && AmplitudePlugin::Loaded() == &m_analytics->amplitude) AmplitudePlugin::Load(nullptr);
}

// The container receives addresses of members, so this object must outlive the container's use of
// them.
void SdkStandIns::Bind(engine::DiContainer& container)
{
    container.Bind<MoPubSdk>().FromInstance(&ads);
    container.Bind<AppsFlyerSdk>().FromInstance(&attribution);
    container.Bind<InstallReferrerNative>().FromInstance(&installReferrer);
    container.Bind<StoreReviewService>().FromInstance(&storeReview);
    container.Bind<TrackingConsentDialog>().FromInstance(&trackingConsent);
    if (!m_analytics) return;
    container.Bind<AppMetrica>().FromInstance(&m_analytics->appMetrica);
    container.Bind<FacebookSdk>().FromInstance(&m_analytics->facebook);
    container.Bind<FirebaseSdk>().FromInstance(&m_analytics->firebase);
}

} // namespace sdk
