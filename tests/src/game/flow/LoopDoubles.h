#pragma once

#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

#include "services/ads/IAds.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/IAnalytics.h"

#include "engine/di/Injector.h"

#include <string>
#include <vector>

namespace Orvex::GameCore::testing {

// Interstitials that show when asked (or not, as set) and close or fail on cue.
class ScriptedAds : public Core::Ads::IAds {
public:
    bool showInterstitials = true;
    std::vector<std::string> interstitials; // every placement asked for
    int cooldownsCleared = 0;

    void CloseInterstitial() { m_interstitialClosed.Raise(); }
    void FailInterstitial() { m_interstitialShowFailed.Raise(); }
    // Whether a screen waits for the interstitial to end. Such a wait hears of a failed show as
    // well as of a close; the milestone controller, which counts closes all run, does not.
    bool Listening() const { return !m_interstitialShowFailed.Empty(); }

    AvailabilityEvent& EventRewardedVideoAvailabilityChanged() override { return m_availability; }
    AdEvent& EventRewardedVideoAdShowFailed() override { return m_unused; }
    AdEvent& EventRewardedVideoAdRequested() override { return m_unused; }
    AdEvent& EventRewardedVideoAdStarted() override { return m_unused; }
    AdEvent& EventRewardedVideoAdRewarded() override { return m_unused; }
    AdEvent& EventRewardedVideoAdClicked() override { return m_unused; }
    AdEvent& EventRewardedVideoAdCanceled() override { return m_unused; }
    AdEvent& EventRewardedVideoAdClosed() override { return m_unused; }
    AdEvent& EventInterstitialAdRequested() override { return m_unused; }
    AdEvent& EventInterstitialAdClicked() override { return m_unused; }
    AdEvent& EventInterstitialAdClosed() override { return m_interstitialClosed; }
    AdEvent& EventInterstitialAdShowFailed() override { return m_interstitialShowFailed; }
    AdEvent& EventBannerAdClicked() override { return m_unused; }
    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() const override { return showInterstitials; }
    void TryShowRewardedVideo(Core::Ads::AdCallback, Core::Ads::AdCallback, Core::Ads::AdCallback, Core::Ads::AdErrorCallback onError,
        std::string_view) override
    {
        if (onError) onError("-1");
    }
    bool ShowInterstitial(std::string_view placement) override
    {
        interstitials.emplace_back(placement);
        return showInterstitials;
    }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override { ++cooldownsCleared; }
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(Core::Analytics::AnalyticsStatus) override {}

private:
    AvailabilityEvent m_availability;
    AdEvent m_unused;
    AdEvent m_interstitialClosed;
    AdEvent m_interstitialShowFailed;
};

// Keeps every event as sent, and the default parameters the fillers add to it.
class RecordingAnalytics : public Core::Analytics::IAnalytics {
public:
    struct Sent {
        std::string name;
        Core::Analytics::AnalyticsParameters parameters;
        Core::Analytics::AnalyticsType type;
        bool trackDefaultParams;
        Core::Analytics::AnalyticsParameters defaults;
    };

    std::vector<Sent> sent;

    // "name {parameters}" per event sent to the default services with the default parameters.
    std::vector<std::string> Lines(std::string_view prefix = "game_") const
    {
        std::vector<std::string> lines;
        for (const Sent& event : sent) {
            if (event.name.rfind(prefix, 0) != 0) continue;
            std::string line = event.name + " {";
            for (const auto& [key, value] : event.parameters) line += (line.back() == '{' ? "" : ", ") + key + ": " + Core::Analytics::ToText(value);
            line += "}";
            if (event.type != Core::Analytics::AnalyticsType::Default || !event.trackDefaultParams) line += " (not to the default services)";
            lines.push_back(line);
        }
        return lines;
    }

    Core::Analytics::ParametersFiller& ParametersFiller() override { return m_filler; }
    void CustomEvent(std::string_view eventName, const Core::Analytics::AnalyticsParameters& parameters, Core::Analytics::AnalyticsType analyticsType,
        bool trackDefaultParams) override
    {
        Core::Analytics::AnalyticsParameters defaults;
        if (trackDefaultParams) m_filler.Fill(defaults);
        sent.push_back({std::string(eventName), parameters, analyticsType, trackDefaultParams, defaults});
    }
    void CustomEvent(const Core::Analytics::AnalyticsEvent&, Core::Analytics::AnalyticsType, bool) override {}
    void OnShareAnalyticsDataValueSet(Core::Analytics::AnalyticsStatus) override {}

private:
    Core::Analytics::ParametersFiller m_filler;
};

// A level controller that only does what the loop relies on: it is the game data's level
// while it is initialised. The test reports the fight's outcome to the hub itself.
template <class Base>
class TestLevel : public Base {
public:
    void Inject(engine::Injector& injector) override { injector.Get(m_gameData); }
    // The controller's own work needs a fight stage the loop tests do not build.
    void Initialize(LevelConfig* config) override
    {
        LevelInfo<>::Initialize(config);
        m_gameData->AbstractCustomLevelInfo = this;
        m_gameData->IsFinalFailed = false;
    }
    void DeInitialize() override
    {
        if (m_gameData->AbstractCustomLevelInfo.Get() == this) m_gameData->AbstractCustomLevelInfo = nullptr;
        LevelInfo<>::DeInitialize();
    }

private:
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
};

using TestFightLevel = TestLevel<Game::CustomLevelInfo>;
using TestBonusLevel = TestLevel<Game::BonusLevelInfo>;

} // namespace Orvex::GameCore::testing
