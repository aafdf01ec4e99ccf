#pragma once

namespace Orvex::Core::Ads {

// How the ad simulator ends its rewarded videos; tests and the debug console change it at run time.
class OrvexAdsSimulationConfig {
public:
    enum class AdsRewardCase {
        None = 0,
        RewardWatched = 1,
        CloseReward = 2,
        NoInternet = 3,
    };

    AdsRewardCase RewardCase() const { return m_rewardCase; }
    void SetRewardCase(AdsRewardCase rewardCase) { m_rewardCase = rewardCase; }

    // Seconds a simulated video plays.
    float DelayToEndAds() const { return m_delayToEndAds; }
    // A delay that is not a finite number of seconds from 0 up is refused with a logged error.
    bool SetDelayToEndAds(float seconds);

private:
    AdsRewardCase m_rewardCase = AdsRewardCase::RewardWatched;
    float m_delayToEndAds = 0.3f;
};

} // namespace Orvex::Core::Ads
