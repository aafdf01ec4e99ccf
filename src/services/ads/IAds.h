#pragma once

#include "services/analytics/AnalyticsStatus.h"

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvex::Core::Ads {

using AdCallback = std::function<void()>;
// Given the failure's code: "-1" when nothing could be shown, else the ad SDK's text.
using AdErrorCallback = std::function<void(const std::string&)>;

// The one way the game reaches advertisements: rewarded videos with per-call callbacks,
// interstitials by placement, one banner, the ad events and the debug skip switches.
class IAds {
public:
    using AdEvent = engine::Event<>;
    using AvailabilityEvent = engine::Event<bool>;

    virtual ~IAds() = default;

    // True when a rewarded video has loaded; false each time a new rewarded request starts.
    virtual AvailabilityEvent& EventRewardedVideoAvailabilityChanged() = 0;
    virtual AdEvent& EventRewardedVideoAdShowFailed() = 0;
    virtual AdEvent& EventRewardedVideoAdRequested() = 0;
    virtual AdEvent& EventRewardedVideoAdStarted() = 0;
    virtual AdEvent& EventRewardedVideoAdRewarded() = 0;
    virtual AdEvent& EventRewardedVideoAdClicked() = 0;
    virtual AdEvent& EventRewardedVideoAdCanceled() = 0;
    virtual AdEvent& EventRewardedVideoAdClosed() = 0;
    virtual AdEvent& EventInterstitialAdRequested() = 0;
    virtual AdEvent& EventInterstitialAdClicked() = 0;
    virtual AdEvent& EventInterstitialAdClosed() = 0;
    virtual AdEvent& EventInterstitialAdShowFailed() = 0;
    virtual AdEvent& EventBannerAdClicked() = 0;

    // Debug switch: rewarded videos count as watched without being shown.
    virtual bool IsSkipRewardedVideo() const = 0;
    virtual void SetIsSkipRewardedVideo(bool skip) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Debug switch: interstitials are never shown.
    virtual bool IsSkipInterstitial() const = 0;
    virtual void SetIsSkipInterstitial(bool skip) = 0;
    // Loaded now; the cooldown is not considered.
    virtual bool IsInterstitialAvailable() const = 0;

    // The reward is granted in onFinishedSuccess; any callback may be empty.
    virtual void TryShowRewardedVideo(AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess,
        AdErrorCallback onError, std::string_view placement) = 0;
    // True only when an interstitial was started; then EventInterstitialAdClosed or
    // EventInterstitialAdShowFailed follows.
    virtual bool ShowInterstitial(std::string_view placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    // Restarts the interstitial cooldown from now.
    virtual void ClearInterstitialTimer() = 0;
    virtual void StopInterstitialCooldown() = 0;
    virtual void OnShareAdsDataValueSet(Analytics::AnalyticsStatus status) = 0;
};

} // namespace Orvex::Core::Ads
