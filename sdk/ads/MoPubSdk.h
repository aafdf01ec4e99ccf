#pragma once

#include "sdk/ads/AdScenario.h"
#include "sdk/core/ScheduledCalls.h"

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// One mediated network of the SDK's start configuration.
struct MediatedNetwork {
    std::string name;
    std::string adapterConfigurationClassName;
    std::vector<std::pair<std::string, std::string>> networkConfiguration;
};

struct SdkConfiguration {
    std::string adUnitId;
    enum class LogLevel { Debug, Info, None } logLevel = LogLevel::None;
    bool allowLegitimateInterest = false;
    std::vector<MediatedNetwork> mediatedNetworks;
};

enum class BannerAdPosition { TopCenter, BottomCenter };

// The ad-mediation SDK as this build has it: each request and show is answered as the scenario
// scripts it, on the frame clock, and every call the game makes is recorded. Offline (by the
// scenario or the device), every load fails.
class MoPubSdk {
public:
    explicit MoPubSdk(AdScenario scenario = {});

    void SetScenario(AdScenario scenario);
    const AdScenario& Scenario() const { return m_scenario; }

    void InitializeSdk(const SdkConfiguration& configuration);
    bool IsSdkInitialized() const { return m_initialized; }
    const SdkConfiguration& Configuration() const { return m_configuration; }
    void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits);
    void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits);
    void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnits);
    void GrantConsent();
    void RevokeConsent();

    void RequestRewardedVideo(const std::string& adUnit);
    bool HasRewardedVideo(const std::string& adUnit) const;
    void ShowRewardedVideo(const std::string& adUnit);

    void RequestInterstitialAd(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;
    void ShowInterstitialAd(const std::string& adUnit);

    void RequestBanner(const std::string& adUnit, BannerAdPosition position, int maxWidth, int maxHeight);
    void ShowBanner(const std::string& adUnit, bool show);
    bool IsBannerVisible(const std::string& adUnit) const;

    // Callbacks, each with the ad unit first.
    engine::Event<const std::string&> OnSdkInitializedEvent;
    engine::Event<const std::string&> OnRewardedVideoLoadedEvent;
    engine::Event<const std::string&, const std::string&> OnRewardedVideoFailedEvent;
    engine::Event<const std::string&> OnRewardedVideoShownEvent;
    engine::Event<const std::string&> OnRewardedVideoClickedEvent;
    engine::Event<const std::string&, const std::string&, float> OnRewardedVideoReceivedRewardEvent;
    engine::Event<const std::string&> OnRewardedVideoClosedEvent;
    engine::Event<const std::string&, const std::string&> OnRewardedVideoFailedToPlayEvent;
    engine::Event<const std::string&> OnRewardedVideoExpiredEvent;
    engine::Event<const std::string&> OnInterstitialLoadedEvent;
    engine::Event<const std::string&, const std::string&> OnInterstitialFailedEvent;
    engine::Event<const std::string&> OnInterstitialExpiredEvent;
    engine::Event<const std::string&> OnInterstitialShownEvent;
    engine::Event<const std::string&> OnInterstitialDismissedEvent;
    engine::Event<const std::string&> OnInterstitialClickedEvent;
    engine::Event<const std::string&, float> OnAdLoadedEvent;
    engine::Event<const std::string&, const std::string&> OnAdFailedEvent;
    engine::Event<const std::string&> OnAdClickedEvent;
    // The impression record as JSON text (empty when the network gave none).
    engine::Event<const std::string&, const std::string&> OnImpressionTrackedEvent;

    // Every call of the game, in order, as "Name(arguments)".
    const std::vector<std::string>& Calls() const { return m_calls; }
    // The calls whose name starts with the text.
    int CountCalls(std::string_view name) const;

private:
    enum class Kind { Rewarded, Interstitial, Banner };
    struct Unit {
        bool loading = false;
        bool ready = false;
        bool visible = false;
        int loads = 0;
        int shows = 0;
        // Tells a pending expiry whether the ad it was set for is still the one loaded.
        int generation = 0;
    };

    void Record(std::string call);
    Unit& UnitOf(Kind kind, const std::string& adUnit);
    const AdFormatScript& FormatOf(Kind kind) const;
    bool Online() const;
    void Load(Kind kind, const std::string& adUnit);
    void Loaded(Kind kind, const std::string& adUnit, const AdLoadScript& load);
    void Failed(Kind kind, const std::string& adUnit, const std::string& error);
    void PlayRewarded(const std::string& adUnit, const AdShowScript& show);

    AdScenario m_scenario;
    SdkConfiguration m_configuration;
    bool m_initializing = false;
    bool m_initialized = false;
    std::map<std::pair<Kind, std::string>, Unit> m_units;
    std::vector<std::string> m_calls;
    ScheduledCalls m_later;
};

} // namespace sdk
