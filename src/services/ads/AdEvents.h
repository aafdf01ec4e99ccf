/*
 * Stores one event object for each event accessor of the ad interface and hands it out by
 * reference. Listeners subscribe and implementations raise on the same object, so nothing has to
 * be forwarded between them. The references stay valid only as long as the ad service itself.
 */
#pragma once

#include "services/ads/IAds.h"

namespace Orvex::Core::Ads {

// The events of an ad service, held once for every implementation; implementations raise
// them through the same accessors the listeners use.
class AdEvents : public IAds {
public:
    // The only event that carries a value: the bool says whether a rewarded video is available.
    AvailabilityEvent& EventRewardedVideoAvailabilityChanged() override { return m_rewardedVideoAvailabilityChanged; }
    AdEvent& EventRewardedVideoAdShowFailed() override { return m_rewardedVideoAdShowFailed; }
    AdEvent& EventRewardedVideoAdRequested() override { return m_rewardedVideoAdRequested; }
    AdEvent& EventRewardedVideoAdStarted() override { return m_rewardedVideoAdStarted; }
    AdEvent& EventRewardedVideoAdRewarded() override { return m_rewardedVideoAdRewarded; }
    AdEvent& EventRewardedVideoAdClicked() override { return m_rewardedVideoAdClicked; }
    AdEvent& EventRewardedVideoAdCanceled() override { return m_rewardedVideoAdCanceled; }
    AdEvent& EventRewardedVideoAdClosed() override { return m_rewardedVideoAdClosed; }
    AdEvent& EventInterstitialAdRequested() override { return m_interstitialAdRequested; }
    AdEvent& EventInterstitialAdClicked() override { return m_interstitialAdClicked; }
    AdEvent& EventInterstitialAdClosed() override { return m_interstitialAdClosed; }
    AdEvent& EventInterstitialAdShowFailed() override { return m_interstitialAdShowFailed; }
    AdEvent& EventBannerAdClicked() override { return m_bannerAdClicked; }

private:
    AvailabilityEvent m_rewardedVideoAvailabilityChanged;
    AdEvent m_rewardedVideoAdShowFailed;
    AdEvent m_rewardedVideoAdRequested;
    AdEvent m_rewardedVideoAdStarted;
    // AbstractAdManager has a bool of this same name, and another named like
    // m_rewardedVideoAdClosed. There the plain name means the flag, and the event is reached
    // through its accessor.
    AdEvent m_rewardedVideoAdRewarded;
    AdEvent m_rewardedVideoAdClicked;
    AdEvent m_rewardedVideoAdCanceled;
    AdEvent m_rewardedVideoAdClosed;
    AdEvent m_interstitialAdRequested;
    AdEvent m_interstitialAdClicked;
    AdEvent m_interstitialAdClosed;
    AdEvent m_interstitialAdShowFailed;
    AdEvent m_bannerAdClicked;
};

} // namespace Orvex::Core::Ads
