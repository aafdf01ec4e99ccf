/*
 * Wraps another IAds and forwards to it, events included, so a listener added here is attached to
 * the wrapped service itself. TryShowRewardedVideo is the one forwarded call with rules of its
 * own, and it keeps their state in a flag and a time. Inject has to supply the wrapped service
 * before any forwarding member is used.
 */
#pragma once

#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

namespace engine {
// Declared only, as the header holds just pointers to this class and the UI ones below.
class Localization;
}

namespace Orvex::Core::UI {
class UIManager;
class CoreUIConfig;
} // namespace Orvex::Core::UI

namespace Orvex::Modules::Core::Proxy {

// What every consumer gets for IAds: the real service, with one rewarded video at a time, none
// within half a second of the last one's end, and a popup when none is ready.
class OrvexAdsProxy : public Orvex::Core::Ads::IAds {
public:
    // Listed in the order GetCantShow tests them; when several apply, the first is returned.
    enum class CantShowReason { None = 0, UnderShowing = 1, NotAvailable = 2, Timer = 3 };
    // In seconds of real time, counted from the end of a showing and not from its start.
    static constexpr double GapBetweenVideos = 0.5;

    // The UI manager, its config and the localization are optional and may stay null; the popup
    // code allows for that.
    void Inject(engine::Injector& injector);

    bool IsUnderShowing() const { return m_isUnderShowing; }
    // Seconds since start-up at the latest EndShowing, or -1 before the first.
    float LastShowingTime() const { return m_lastShowingTime; }
    // Changes nothing, but depends on the clock: Timer gives way by itself once the gap has
    // passed.
    CantShowReason GetCantShow() const;

    AvailabilityEvent& EventRewardedVideoAvailabilityChanged() override { return m_ads->EventRewardedVideoAvailabilityChanged(); }
    AdEvent& EventRewardedVideoAdShowFailed() override { return m_ads->EventRewardedVideoAdShowFailed(); }
    AdEvent& EventRewardedVideoAdRequested() override { return m_ads->EventRewardedVideoAdRequested(); }
    AdEvent& EventRewardedVideoAdStarted() override { return m_ads->EventRewardedVideoAdStarted(); }
    AdEvent& EventRewardedVideoAdRewarded() override { return m_ads->EventRewardedVideoAdRewarded(); }
    AdEvent& EventRewardedVideoAdClicked() override { return m_ads->EventRewardedVideoAdClicked(); }
    AdEvent& EventRewardedVideoAdCanceled() override { return m_ads->EventRewardedVideoAdCanceled(); }
    AdEvent& EventRewardedVideoAdClosed() override { return m_ads->EventRewardedVideoAdClosed(); }
    AdEvent& EventInterstitialAdRequested() override { return m_ads->EventInterstitialAdRequested(); }
    AdEvent& EventInterstitialAdClicked() override { return m_ads->EventInterstitialAdClicked(); }
    AdEvent& EventInterstitialAdClosed() override { return m_ads->EventInterstitialAdClosed(); }
    AdEvent& EventInterstitialAdShowFailed() override { return m_ads->EventInterstitialAdShowFailed(); }
    AdEvent& EventBannerAdClicked() override { return m_ads->EventBannerAdClicked(); }

    bool IsSkipRewardedVideo() const override { return m_ads->IsSkipRewardedVideo(); }
    void SetIsSkipRewardedVideo(bool skip) override { m_ads->SetIsSkipRewardedVideo(skip); }
    // Leaves out the showing flag and the gap, so a request may be refused even when this is true;
    // GetCantShow takes all three into account.
    bool IsRewardedVideoAvailable() const override { return m_ads->IsRewardedVideoAvailable(); }
    bool IsSkipInterstitial() const override { return m_ads->IsSkipInterstitial(); }
    void SetIsSkipInterstitial(bool skip) override { m_ads->SetIsSkipInterstitial(skip); }
    bool IsInterstitialAvailable() const override { return m_ads->IsInterstitialAvailable(); }

    // A refusal calls onError with "-1" before the method returns and none of the other callbacks.
    // The callbacks of an accepted request point back at this proxy, so it has to outlive the
    // showing.
    void TryShowRewardedVideo(Orvex::Core::Ads::AdCallback onClosed, Orvex::Core::Ads::AdCallback onFinished,
        Orvex::Core::Ads::AdCallback onFinishedSuccess, Orvex::Core::Ads::AdErrorCallback onError,
        std::string_view placement) override;
    // Interstitials neither check nor set the rewarded video's flag and gap.
    bool ShowInterstitial(std::string_view placement) override { return m_ads->ShowInterstitial(placement); }
    void DisplayBanner() override { m_ads->DisplayBanner(); }
    void HideBanner() override { m_ads->HideBanner(); }
    void ClearInterstitialTimer() override { m_ads->ClearInterstitialTimer(); }
    void StopInterstitialCooldown() override { m_ads->StopInterstitialCooldown(); }
    void OnShareAdsDataValueSet(Orvex::Core::Analytics::AnalyticsStatus status) override { m_ads->OnShareAdsDataValueSet(status); }

private:
    void ShowNotReadyPopup();
    void EndShowing();

    Orvex::Core::Ads::IAds* m_ads = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    Orvex::Core::Analytics::IAnalytics* m_analytics = nullptr;
    Orvex::Core::UI::CoreUIConfig* m_uiConfig = nullptr;
    engine::Localization* m_localization = nullptr;
    bool m_isUnderShowing = false;
    // The start value puts the end of the gap at -0.5, below any time since start-up, so the first
    // video does not wait.
    float m_lastShowingTime = -1.0f;
};

} // namespace Orvex::Modules::Core::Proxy
