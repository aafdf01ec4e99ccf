#pragma once

#include "services/ads/AbstractAdManager.h"
#include "services/ads/MoPubAdConfig.h"
#include "services/startup/RoutineGroup.h"

#include "sdk/ads/MoPubSdk.h"

#include "engine/core/Routine.h"
#include "engine/serialization/FieldTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IKeyValueStore;
}

namespace Orvex::Core::Privacy {
class IpApiService;
}

namespace Orvex::Core::Ads {

// The ad service over the ad-mediation SDK: starts it with the mediated networks (unless the
// device is in China and the config says so), keeps interstitial and banner requests a gap
// apart and waits for a connection before them, escapes the SDK's error texts and reports
// impression revenue.
class MoPubAdManager : public AbstractAdManager {
public:
    // Stored by the ad test screen; they replace the config's units in developer builds only.
    static constexpr const char* TestBannerKey = "mopub_test_banner_key";
    static constexpr const char* TestInterstitialKey = "mopub_test_inter_key";
    static constexpr const char* TestRewardKey = "mopub_test_reward_key";

    struct MoPubImpressionData {
        std::string id, adunit_id, adunit_name, adunit_format, adgroup_id, adgroup_name, adgroup_type, currency, country, app_version;
        int adgroup_priority = 0;
        float publisher_revenue = 0.0f;
        std::string network_name, network_placement_id, precision;

        std::string ToString() const;
        static const engine::FieldTable<MoPubImpressionData>& Fields();
    };

    ~MoPubAdManager() override;

    void Inject(engine::Injector& injector);

    using AbstractAdManager::ShowInterstitial;

    // Starts the SDK; its initialised callback comes later.
    void InitializeMoPub();

    void HideBanner() override;
    void OnShareAdsDataValueSet(Analytics::AnalyticsStatus status) override;

    std::string BannerAdUnit() const;
    std::string InterstitialAdUnit() const;
    std::string RewardedAdUnit() const;
    int DelayInterstitialMiliseconds() const;
    int DelayBannerMiliseconds() const;

    // The stored test unit when there is one and test units are allowed, else the config's.
    static std::string ChooseAdUnit(const std::string& stored, const std::string& configured, bool useTestUnits);
    // The twelve mediated networks with their configuration pairs, in start order.
    static std::vector<sdk::MediatedNetwork> MediatedNetworks(const MoPubAdConfig::Keys& keys);
    // Printable ASCII passes; every other character becomes \u and four lower-case hex digits.
    static std::string ConvertToUnicodeScring(std::string_view text);

protected:
    void ShowRewardedVideo() override;
    void ShowInterstitial() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void LoadBanner() override;
    bool IsRewardedVideoReady() const override;
    bool IsInterstitialReady() const override;
    void OnInitialize() override;

private:
    const MoPubAdConfig* Config() const;
    bool IsSdkInitialized() const;
    void LoadRewardVideo();
    void OnImpressionTracked(const std::string& json);

    engine::Routine InterstitialRequest();
    engine::Routine BannerRequest();
    engine::Routine RewardedRetry();
    // Waits the rest of the gap since the last request, on the monotonic frame clock.
    engine::Routine WaitRequestGap(std::optional<double> lastRequest, double gapSeconds);
    // Returns once a connectivity check succeeds, checking every 10 s.
    engine::Routine WaitForConnection();

    sdk::MoPubSdk* m_sdk = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
    Privacy::IpApiService* m_ipApiService = nullptr;

    bool m_bannerLoadPluginsRequest = false;
    bool m_isShowRequest = false;
    bool m_isLocalBannerLoad = false;
    int m_delayMiliseconds = 10000;
    // Real time since start-up of the last request; none before the first.
    std::optional<double> m_lastRequestInterstitialAdTime;
    std::optional<double> m_lastRequestBannerAdTime;
    std::vector<std::function<void()>> m_unsubscribe;
    Services::RoutineGroup m_routines;
};

} // namespace Orvex::Core::Ads
