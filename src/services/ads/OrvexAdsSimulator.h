#pragma once

#include "services/ads/AdEvents.h"
#include "services/ads/OrvexAdsSimulationConfig.h"

#include "engine/reactive/Disposable.h"

namespace engine {
class Injector;
}

namespace Orvex::Core::Ads {

// The ad service where no ad SDK stands: it plays a pretend rewarded video whose outcome and
// length come from OrvexAdsSimulationConfig, and never shows interstitials or banners. It
// sends no analytics events.
class OrvexAdsSimulator : public AdEvents {
public:
    OrvexAdsSimulator() = default;
    ~OrvexAdsSimulator() override;
    OrvexAdsSimulator(const OrvexAdsSimulator&) = delete;
    OrvexAdsSimulator& operator=(const OrvexAdsSimulator&) = delete;

    void Inject(engine::Injector& injector);

    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool skip) override { m_isSkipRewardedVideo = skip; }
    bool IsRewardedVideoAvailable() const override;
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool skip) override { m_isSkipInterstitial = skip; }
    bool IsInterstitialAvailable() const override { return true; }

    // onFinished and the placement are not used.
    void TryShowRewardedVideo(AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess,
        AdErrorCallback onError, std::string_view placement) override;
    bool ShowInterstitial(std::string_view) override { return false; }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(Analytics::AnalyticsStatus) override {}

private:
    using AdsRewardCase = OrvexAdsSimulationConfig::AdsRewardCase;

    AdsRewardCase RewardCase() const;
    AdCallback GetCallback(AdsRewardCase rewardCase, AdCallback onClosed, AdCallback onFinishedSuccess, AdErrorCallback onError);
    void InvokeSimulation(AdsRewardCase rewardCase, AdCallback callback);

    OrvexAdsSimulationConfig* m_simulationConfig = nullptr;
    bool m_isRewardShowing = false;
    engine::Subscription m_simulation;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
};

} // namespace Orvex::Core::Ads
