/*
 * Stands in for an ad SDK beneath the base manager's own logic. What the base asks of the SDK is
 * written to a journal in call order, and a test answers by calling the callback operations made
 * public here. The ready flags are what the base hears when it asks for a loaded ad; this class
 * never changes them itself, so a test must do so.
 */
#pragma once

#include "services/ads/AbstractAdConfig.h"
#include "services/ads/AbstractAdManager.h"

#include <string>
#include <vector>

namespace Orvex::Core::Ads::testing {

class TestAdConfig : public AbstractAdConfig {};

// An SDK binding whose SDK is the test: what the base asks of the SDK goes into the journal
// as "sdk ...", and the test reports the SDK's callbacks through the public ...Event operations.
class FakeAdManager : public AbstractAdManager {
public:
    // Not owned. While it is null, Record drops the line, so calls made before a test sets it
    // leave no trace.
    std::vector<std::string>* journal = nullptr;
    bool rewardedReady = true;
    bool interstitialReady = true;
    int initializeCalls = 0;

    using AbstractAdManager::ShowInterstitial;

    using AbstractAdManager::BannerAdClickedEvent;
    using AbstractAdManager::BannerAdLoadedEvent;
    using AbstractAdManager::BannerAdLoadFailedEvent;
    using AbstractAdManager::InterstitialAdClickedEvent;
    using AbstractAdManager::InterstitialAdClosedEvent;
    using AbstractAdManager::InterstitialAdLoadFailedEvent;
    using AbstractAdManager::InterstitialAdReadyEvent;
    using AbstractAdManager::InterstitialAdShowFailedEvent;
    using AbstractAdManager::RewardedVideoAdClickedEvent;
    using AbstractAdManager::RewardedVideoAdClosedEvent;
    using AbstractAdManager::RewardedVideoAdOpenedEvent;
    using AbstractAdManager::RewardedVideoAdRewardedEvent;
    using AbstractAdManager::RewardedVideoAdShowFailedEvent;
    using AbstractAdManager::RewardedVideoAvailabilityChangedEvent;

    void HideBanner() override { Record("sdk HideBanner"); }

protected:
    void ShowRewardedVideo() override
    {
        // The base runs first, so whatever it journals comes before the SDK's own line.
        AbstractAdManager::ShowRewardedVideo();
        Record("sdk ShowRewardedVideo");
    }
    void ShowInterstitial() override
    {
        AbstractAdManager::ShowInterstitial();
        Record("sdk ShowInterstitial");
    }
    void ShowBanner() override { Record("sdk ShowBanner"); }
    void LoadInterstitial() override { Record("sdk LoadInterstitial"); }
    void LoadBanner() override { Record("sdk LoadBanner"); }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    // Counted rather than journalled, so that it can be checked even before the journal is set.
    void OnInitialize() override { ++initializeCalls; }

private:
    void Record(const std::string& what)
    {
        if (journal) journal->push_back(what);
    }
};

} // namespace Orvex::Core::Ads::testing
