/*
 * Runs the ad flows between the game and an SDK binding. A show request passes the skip, cooldown
 * and readiness checks, stores its placement and callbacks, and then calls a virtual show
 * operation; the binding later reports back through the ...Event methods, which run the callbacks,
 * raise the public events and send analytics. A rewarded show succeeds only once both the reward
 * and the close have been reported, in either order. Three timers drive the interstitial cooldown,
 * the delayed reload and the rewarded cancel, and each is stopped before it is replaced. Inject
 * has to come before use, or the default config applies and no analytics are sent.
 */
#include "services/ads/AbstractAdManager.h"

#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"

#include <utility>

namespace Orvex::Core::Ads {
namespace {

using Analytics::AnalyticsParameters;
using Analytics::AnalyticsType;

// Taken out before it runs: a callback that starts the next video stores new callbacks,
// which must survive.
template <class Callback, class... Args>
void CallOnce(Callback& callback, const Args&... args)
{
    Callback taken = std::exchange(callback, nullptr);
    if (taken) taken(args...);
}

// Accepts an empty subscription, so callers need not know whether a timer is running. Afterwards
// the handle is empty, ready for a new timer.
void TryStop(engine::Subscription& timer)
{
    if (timer) timer->Dispose();
    timer.reset();
}

// When no concrete config is bound (the container has already logged it), the defaults apply.
struct DefaultAdConfig final : AbstractAdConfig {};

} // namespace

AbstractAdManager::~AbstractAdManager()
{
    // A timer left running would call into this object after it is gone.
    TryStop(m_interCooldown);
    TryStop(m_interReload);
    TryStop(m_rewardedVideoCanceled);
}

void AbstractAdManager::Inject(engine::Injector& injector)
{
    injector.Get(m_adsConfig);
    injector.Get(m_analytics);
    Analytics::AnalyticsStatus* status = nullptr;
    // The status bound under "Ads" is optional; without it m_sendStatus keeps its initial Enabled.
    // The value is copied, so later changes arrive through OnShareAdsDataValueSet.
    if (injector.GetOptionalId(status, "Ads")) m_sendStatus = *status;
}

void AbstractAdManager::Initialize()
{
    OnInitialize();
}

// Never fails, so callers read settings without a null check. With no config bound, the cooldown
// is 30 seconds and a failed load is retried after 5 seconds.
const AbstractAdConfig& AbstractAdManager::AdsConfig() const
{
    static const DefaultAdConfig defaults;
    if (m_adsConfig) return *m_adsConfig;
    return defaults;
}

// Rewarded video

void AbstractAdManager::TryShowRewardedVideo(AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess,
    AdErrorCallback onError, std::string_view placement)
{
    // Grants the reward at once. No ad event is raised, no analytics are sent and m_placement
    // keeps its old value, so only the callbacks tell the caller anything.
    if (m_isSkipRewardedVideo) {
        engine::Log::Warning("Rewarded video skipped: IsSkipRewardedVideo is on (switch it off in the debug console)");
        if (onFinishedSuccess) onFinishedSuccess();
        if (onFinished) onFinished();
        if (onClosed) onClosed();
        return;
    }
    if (IsRewardedVideoReady()) {
        m_placement = placement;
        // Until this video opens, a reward the SDK reports belongs to an older one.
        m_rewardAwaitsOpen = true;
        m_onRewardedVideoAdClosedCommonAction = std::move(onClosed);
        m_onRewardedVideoAdFinishedCommonAction = std::move(onFinished);
        m_onRewardedVideoAdFinishedSuccessAction = std::move(onFinishedSuccess);
        m_onRewardedVideoAdErrorAction = std::move(onError);
        SendAdEvent("ad_rewarded_start", m_placement);
        // Called last, because the SDK's reports read the placement and the callbacks stored
        // above.
        ShowRewardedVideo();
        return;
    }
    // The placement comes from the argument and m_placement is left alone, so Placement() still
    // names the last ad that really started. Callbacks of an earlier show also stay in place.
    if (onError) onError("-1");
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
}

void AbstractAdManager::ShowRewardedVideo()
{
    EventRewardedVideoAdRequested().Raise();
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool isAvailable)
{
    EventRewardedVideoAvailabilityChanged().Raise(isAvailable);
}

// Starts a fresh outcome for this video: neither closed nor rewarded. From here on a reported
// reward is taken as belonging to it.
void AbstractAdManager::RewardedVideoAdOpenedEvent()
{
    EventRewardedVideoAdStarted().Raise();
    m_rewardedVideoAdClosed = false;
    m_rewardedVideoAdRewarded = false;
    m_rewardAwaitsOpen = false;
}

void AbstractAdManager::RewardedVideoAdClickedEvent()
{
    EventRewardedVideoAdClicked().Raise();
}

// The finished callback runs as soon as the reward arrives, but the success callback waits for the
// close. If the close came first, this method completes the show itself; otherwise
// RewardedVideoAdClosedEvent does.
void AbstractAdManager::RewardedVideoAdRewardedEvent()
{
    if (m_rewardAwaitsOpen) {
        engine::Log::Info("Rewarded video: a reward for an earlier video came after a newer show was accepted; ignored");
        return;
    }
    // One reward per video, so no caller hears two outcomes.
    if (m_rewardedVideoAdRewarded) return;
    m_rewardedVideoAdRewarded = true;
    CallOnce(m_onRewardedVideoAdFinishedCommonAction);
    if (!m_rewardedVideoAdClosed) return;
    // Keeps the cancel from being reported after a success. With a close at 10.0 s and a reward at
    // 10.3 s, the timer due at 10.5 s is stopped here.
    TryStop(m_rewardedVideoCanceled);
    CompleteRewardedShow(m_placement);
}

void AbstractAdManager::RewardedVideoAdClosedEvent()
{
    m_rewardedVideoAdClosed = true;
    // A rewarded video also delays the next interstitial, so the player does not get one right
    // after it.
    CoolDownInterstitial();
    CallOnce(m_onRewardedVideoAdClosedCommonAction);
    // The video played: a later expiry or failure is no outcome of this show.
    m_onRewardedVideoAdErrorAction = nullptr;
    EventRewardedVideoAdClosed().Raise();
    std::string placement = m_placement;
    if (m_rewardedVideoAdRewarded) {
        CompleteRewardedShow(placement);
        return;
    }
    // The finished and success callbacks stay armed: a reward that comes after the cancel still
    // reaches the caller, until a newer show replaces them.
    auto cancel = [this, placement = std::move(placement)](const engine::Unit&) {
        m_rewardedVideoCanceled.reset();
        SendAdEvent("ad_rewarded_cancel", placement);
        EventRewardedVideoAdCanceled().Raise();
    };
    TryStop(m_rewardedVideoCanceled);
    // The lambda owns its copy of the placement, since m_placement may name a newer ad by the time
    // the timer fires.
    m_rewardedVideoCanceled = engine::Observables::TimerRealtime(RewardAfterCloseWindow).Subscribe(std::move(cancel));
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(std::string_view errorCode)
{
    const std::string error(errorCode);
    OnAdFailedEvent("ad_rewarded_fail", error, m_placement);
    // Taken out before all four callbacks are cleared, and called only afterwards, so a new show
    // started from inside onError keeps the callbacks it stores.
    AdErrorCallback onError = std::exchange(m_onRewardedVideoAdErrorAction, nullptr);
    ClearRewardedCallbacks();
    if (onError) onError(error);
    EventRewardedVideoAdShowFailed().Raise();
}

// Reached from the reward or from the close, whichever comes second. The analytics event goes out
// first, then the caller's success callback, then the public event.
void AbstractAdManager::CompleteRewardedShow(const std::string& placement)
{
    SendAdEvent("ad_rewarded_show", placement);
    AdCallback onFinishedSuccess = std::exchange(m_onRewardedVideoAdFinishedSuccessAction, nullptr);
    // Cleared before the success callback runs, because that callback may start another video and
    // store its own set.
    ClearRewardedCallbacks();
    if (onFinishedSuccess) onFinishedSuccess();
    EventRewardedVideoAdRewarded().Raise();
}

void AbstractAdManager::ClearRewardedCallbacks()
{
    m_onRewardedVideoAdClosedCommonAction = nullptr;
    m_onRewardedVideoAdFinishedCommonAction = nullptr;
    m_onRewardedVideoAdFinishedSuccessAction = nullptr;
    m_onRewardedVideoAdErrorAction = nullptr;
}

// Interstitial

bool AbstractAdManager::ShowInterstitial(std::string_view placement)
{
    // A refusal by the skip switch or by the cooldown sends no analytics; only an ad that is not
    // ready counts as a failure below.
    if (m_isSkipInterstitial) {
        engine::Log::Warning("Interstitial skipped: IsSkipInterstitial is on (switch it off in the debug console)");
        return false;
    }
    if (m_isInterstitialCooldown) {
        engine::Log::Info("Interstitial Cooldown");
        return false;
    }
    if (IsInterstitialReady()) {
        m_placement = placement;
        SendAdEvent("ad_interstitial_start", m_placement);
        ShowInterstitial();
        return true;
    }
    engine::Log::Info("!IsInterstitialReady()");
    OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
    return false;
}

void AbstractAdManager::ShowInterstitial()
{
    EventInterstitialAdRequested().Raise();
}

// A successful load gives back the full number of reload attempts.
void AbstractAdManager::InterstitialAdReadyEvent()
{
    m_interstitialReloadAttempts = 0;
}

void AbstractAdManager::InterstitialAdLoadFailedEvent()
{
    ReloadInterstitial();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(std::string_view errorCode)
{
    OnAdFailedEvent("ad_interstitial_fail", errorCode, m_placement);
    EventInterstitialAdShowFailed().Raise();
    // Loads the next one at once, without the reload delay and without counting an attempt. No
    // cooldown starts, since nothing was shown.
    LoadInterstitial();
}

// The cooldown runs from the close, not from the start: with 30 seconds, an ad closed at 100 s
// blocks new ones until 130 s. The "show" analytics event is also sent only now.
void AbstractAdManager::InterstitialAdClosedEvent()
{
    CoolDownInterstitial();
    SendAdEvent("ad_interstitial_show", m_placement);
    EventInterstitialAdClosed().Raise();
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdClickedEvent()
{
    EventInterstitialAdClicked().Raise();
}

// Raises the public event alone, with no analytics and no new load, unlike
// InterstitialAdShowFailedEvent.
void AbstractAdManager::CallEventInterstitialAdShowFailed()
{
    EventInterstitialAdShowFailed().Raise();
}

// Waits, then loads again, with at most one reload pending. The attempt is counted when the timer
// fires: with a maximum of 100, the hundredth reload brings the count to 100, and the next failed
// load stops here until a load succeeds.
void AbstractAdManager::ReloadInterstitial()
{
    if (m_interstitialReloadAttempts >= AdsConfig().IntersitialReloadMaxAttempts()) {
        engine::Log::Warning("Max interstitial reload attempts reached");
        return;
    }
    TryStop(m_interReload);
    const auto delay = static_cast<float>(AdsConfig().InterstitialReloadTimeoutSec());
    m_interReload = engine::Observables::TimerRealtime(delay).Subscribe([this](const engine::Unit&) {
        m_interReload.reset();
        ++m_interstitialReloadAttempts;
        LoadInterstitial();
    });
}

// Despite its name it leaves a cooldown running: a timer in progress is replaced by one of full
// length.
void AbstractAdManager::ClearInterstitialTimer()
{
    CoolDownInterstitial();
}

void AbstractAdManager::StopInterstitialCooldown()
{
    m_isInterstitialCooldown = false;
    TryStop(m_interCooldown);
}

void AbstractAdManager::CoolDownInterstitial()
{
    m_isInterstitialCooldown = true;
    // Without this the older timer would end the new cooldown early. With 30 seconds, a cooldown
    // begun at 0 s and restarted at 20 s ends at 50 s, not at 30 s.
    TryStop(m_interCooldown);
    const float timeout = AdsConfig().InterstitialTimeout();
    m_interCooldown = engine::Observables::TimerRealtime(timeout).Subscribe([this](const engine::Unit&) {
        m_interCooldown.reset();
        m_isInterstitialCooldown = false;
    });
}

// Banner

void AbstractAdManager::DisplayBanner()
{
    // The flag is set by a loaded banner or by MarkBannerLoaded and is never set back, so after
    // the first load each call goes straight to ShowBanner.
    if (m_isBannerLoaded) ShowBanner();
    else LoadBanner();
}

void AbstractAdManager::BannerAdLoadedEvent()
{
    m_isBannerLoaded = true;
    SendAdEvent("ad_banner_show", {});
}

// Leaves the loaded flag as it is and schedules no retry; if no banner has loaded yet, the next
// DisplayBanner call tries again.
void AbstractAdManager::BannerAdLoadFailedEvent(std::string_view errorCode)
{
    OnAdFailedEvent("ad_banner_fail", errorCode, {});
}

void AbstractAdManager::BannerAdClickedEvent()
{
    EventBannerAdClicked().Raise();
}

// Consent and analytics

void AbstractAdManager::OnShareAdsDataValueSet(Analytics::AnalyticsStatus status)
{
    m_sendStatus = status;
}

// Without an analytics service the event is dropped. An empty placement is left out of the
// parameters, as for banners.
void AbstractAdManager::SendAdEvent(std::string_view eventName, std::string_view placement)
{
    if (!m_analytics) return;
    AnalyticsParameters parameters;
    if (!placement.empty()) parameters.Add("placement", std::string(placement));
    m_analytics->CustomEvent(eventName, parameters, AnalyticsType::Default, true);
}

void AbstractAdManager::OnAdFailedEvent(std::string_view eventName, std::string_view errorCode, std::string_view placement)
{
    if (m_analytics) OnAdFailedEvent(*m_analytics, eventName, errorCode, placement);
}

// Static and given its analytics service, so code without a manager can report failures in the
// same form. A fail_reason is always sent, even if errorCode is empty.
void AbstractAdManager::OnAdFailedEvent(
    Analytics::IAnalytics& analytics, std::string_view eventName, std::string_view errorCode, std::string_view placement)
{
    AnalyticsParameters parameters{{"fail_reason", std::string(errorCode)}};
    if (!placement.empty()) parameters.Add("placement", std::string(placement));
    analytics.CustomEvent(eventName, parameters, AnalyticsType::Default, true);
}

} // namespace Orvex::Core::Ads
