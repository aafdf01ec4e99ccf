#pragma once

#include "services/ads/AbstractAdConfig.h"
#include "services/ads/AdEvents.h"
#include "services/analytics/AnalyticsStatus.h"

#include "engine/di/IInitializable.h"
#include "engine/reactive/Disposable.h"

#include <string>
#include <string_view>

namespace engine {
class Injector;
}

namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::Core::Ads {

// Everything of the ad service that does not depend on an ad SDK: the rewarded flow with its
// window for a reward that comes after the close, the interstitial cooldown, bounded
// interstitial reloads, the banner's show-or-load choice and the ad analytics. An SDK binding
// derives from it, supplies the SDK operations and reports what its SDK says through the
// protected ...Event operations.
class AbstractAdManager : public AdEvents, public engine::IInitializable {
public:
    // How long after a close without reward the reward may still come before the video counts as cancelled.
    static constexpr float RewardAfterCloseWindow = 0.5f;

    AbstractAdManager() = default;
    ~AbstractAdManager() override;
    AbstractAdManager(const AbstractAdManager&) = delete;
    AbstractAdManager& operator=(const AbstractAdManager&) = delete;

    // A binding that injects more calls this first.
    void Inject(engine::Injector& injector);
    void Initialize() final;

    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool skip) override { m_isSkipRewardedVideo = skip; }
    bool IsRewardedVideoAvailable() const override { return IsRewardedVideoReady(); }
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool skip) override { m_isSkipInterstitial = skip; }
    bool IsInterstitialAvailable() const override { return IsInterstitialReady(); }

    void TryShowRewardedVideo(AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess,
        AdErrorCallback onError, std::string_view placement) override;
    bool ShowInterstitial(std::string_view placement) override;
    void DisplayBanner() override;
    void ClearInterstitialTimer() override;
    void StopInterstitialCooldown() override;
    // Stores the status; a binding calls this first, then applies the status to its SDK.
    void OnShareAdsDataValueSet(Analytics::AnalyticsStatus status) override;

    // Of the last rewarded video or interstitial started.
    const std::string& Placement() const { return m_placement; }
    Analytics::AnalyticsStatus SendStatus() const { return m_sendStatus; }
    bool IsShareAdsData() const { return Analytics::AnalyticsStatusExtension::IsEnabled(m_sendStatus); }

    // Sends eventName with "fail_reason" and, when there is one, "placement".
    static void OnAdFailedEvent(
        Analytics::IAnalytics& analytics, std::string_view eventName, std::string_view errorCode, std::string_view placement);

protected:
    // A binding calls the base first (it raises the requested event), then asks its SDK to show.
    virtual void ShowRewardedVideo();
    virtual void ShowInterstitial();
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Subscribes to the SDK's callbacks.
    virtual void OnInitialize() = 0;

    // What the binding reports when its SDK tells it something.
    void RewardedVideoAvailabilityChangedEvent(bool isAvailable);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(std::string_view errorCode);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent();
    void InterstitialAdShowFailedEvent(std::string_view errorCode);
    void InterstitialAdClosedEvent();
    void InterstitialAdClickedEvent();
    void CallEventInterstitialAdShowFailed();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(std::string_view errorCode);
    void BannerAdClickedEvent();

    void OnAdFailedEvent(std::string_view eventName, std::string_view errorCode, std::string_view placement);
    const AbstractAdConfig& AdsConfig() const;
    // For a binding whose SDK has the banner ready from the start.
    void MarkBannerLoaded() { m_isBannerLoaded = true; }
    // Null when none is bound (the container has logged it).
    Analytics::IAnalytics* AnalyticsService() const { return m_analytics; }

private:
    void SendAdEvent(std::string_view eventName, std::string_view placement);
    void CompleteRewardedShow(const std::string& placement);
    void ClearRewardedCallbacks();
    void CoolDownInterstitial();
    void ReloadInterstitial();

    AbstractAdConfig* m_adsConfig = nullptr;
    Analytics::IAnalytics* m_analytics = nullptr;
    // Of the last rewarded video or interstitial started: one field for both.
    std::string m_placement;
    bool m_isBannerLoaded = false;
    int m_interstitialReloadAttempts = 0;
    bool m_isInterstitialCooldown = false;
    bool m_rewardedVideoAdClosed = false;
    bool m_rewardedVideoAdRewarded = false;
    AdCallback m_onRewardedVideoAdClosedCommonAction;
    AdCallback m_onRewardedVideoAdFinishedCommonAction;
    AdCallback m_onRewardedVideoAdFinishedSuccessAction;
    AdErrorCallback m_onRewardedVideoAdErrorAction;
    // A show was accepted and its video has not opened yet.
    bool m_rewardAwaitsOpen = false;
    engine::Subscription m_interCooldown;
    engine::Subscription m_interReload;
    engine::Subscription m_rewardedVideoCanceled;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
    Analytics::AnalyticsStatus m_sendStatus = Analytics::AnalyticsStatus::Enabled;
};

} // namespace Orvex::Core::Ads
