/*
 * Plays a rewarded video as a timer: a request reads the configured outcome, turns it into one
 * closing callback, raises the opening events and runs that callback when the delay has passed.
 * The no-internet outcome takes the same path but skips the timer, so its error arrives before the
 * request returns. A flag and a subscription hold the running video, and a second request is
 * refused while the flag is set.
 */
#include "services/ads/OrvexAdsSimulator.h"

#include "engine/di/Injector.h"
#include "engine/reactive/Observables.h"

#include <utility>

namespace Orvex::Core::Ads {

OrvexAdsSimulator::~OrvexAdsSimulator()
{
    // A simulated video still playing would call into this object after it is gone.
    if (m_simulation) m_simulation->Dispose();
}

void OrvexAdsSimulator::Inject(engine::Injector& injector)
{
    injector.Get(m_simulationConfig);
}

OrvexAdsSimulator::AdsRewardCase OrvexAdsSimulator::RewardCase() const
{
    // Without a config (the container has logged it) nothing is shown.
    return m_simulationConfig ? m_simulationConfig->RewardCase() : AdsRewardCase::None;
}

bool OrvexAdsSimulator::IsRewardedVideoAvailable() const
{
    return RewardCase() != AdsRewardCase::NoInternet;
}

void OrvexAdsSimulator::TryShowRewardedVideo(
    AdCallback onClosed, AdCallback, AdCallback onFinishedSuccess, AdErrorCallback onError, std::string_view)
{
    // Read once, so the opening events and the closing callback agree even if the config is
    // changed while the video plays.
    const AdsRewardCase rewardCase = RewardCase();
    if (m_isRewardShowing || rewardCase == AdsRewardCase::None) {
        if (onError) onError("-1");
        return;
    }
    InvokeSimulation(rewardCase, GetCallback(rewardCase, std::move(onClosed), std::move(onFinishedSuccess), std::move(onError)));
}

AdCallback OrvexAdsSimulator::GetCallback(
    AdsRewardCase rewardCase, AdCallback onClosed, AdCallback onFinishedSuccess, AdErrorCallback onError)
{
    switch (rewardCase) {
    case AdsRewardCase::RewardWatched:
        // Here the events go out before the caller's callback; in the CloseReward case the caller
        // is told first.
        return [this, onFinishedSuccess = std::move(onFinishedSuccess)] {
            EventRewardedVideoAdRewarded().Raise();
            EventRewardedVideoAdClosed().Raise();
            if (onFinishedSuccess) onFinishedSuccess();
        };
    case AdsRewardCase::CloseReward:
        // Closed without the reward: no rewarded event, or a listener would count one.
        return [this, onClosed = std::move(onClosed)] {
            if (onClosed) onClosed();
            EventRewardedVideoAdClosed().Raise();
            EventRewardedVideoAdCanceled().Raise();
        };
    // TryShowRewardedVideo has already refused None, so in practice only NoInternet reaches the
    // error callback below.
    case AdsRewardCase::NoInternet:
    case AdsRewardCase::None:
        break;
    }
    return [onError = std::move(onError)] {
        if (onError) onError("-1");
    };
}

void OrvexAdsSimulator::InvokeSimulation(AdsRewardCase rewardCase, AdCallback callback)
{
    EventRewardedVideoAvailabilityChanged().Raise(rewardCase != AdsRewardCase::NoInternet);
    EventRewardedVideoAdRequested().Raise();
    if (rewardCase == AdsRewardCase::NoInternet) {
        EventRewardedVideoAdShowFailed().Raise();
        callback();
        return;
    }
    EventRewardedVideoAdStarted().Raise();
    m_isRewardShowing = true;
    // The config is not null here: without one RewardCase gives None, and that request was refused
    // before this call.
    m_simulation = engine::Observables::TimerRealtime(m_simulationConfig->DelayToEndAds())
                       .Subscribe([this, callback = std::move(callback)](const engine::Unit&) {
                           m_simulation.reset();
                           // Idle first, so a callback that asks for the next video is not refused.
                           m_isRewardShowing = false;
                           callback();
                       });
}

} // namespace Orvex::Core::Ads
