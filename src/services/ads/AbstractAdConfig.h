#pragma once

#include "services/ads/BannerPosition.h"

#include <string_view>

namespace Orvex::Core::Ads {

// The ad tunables that do not depend on an ad SDK; each SDK binding has its concrete config.
// Readers take a value at each use, so remote values govern everything that starts after
// they are applied.
class AbstractAdConfig {
public:
    static constexpr std::string_view InterstitialTimeoutKey = "interstitial_timeout";
    static constexpr std::string_view AdsInterLoadTimeoutKey = "ads_inter_load_timeout";
    static constexpr std::string_view AdsBannerLoadTimeoutKey = "ads_banner_load_timeout";
    static constexpr double MaxRemoteDuration = 3600.0;

    virtual ~AbstractAdConfig() = default;

    // Seconds of cooldown after an interstitial or a rewarded video.
    float InterstitialTimeout() const { return m_interstitialTimeout; }
    // Least seconds between two interstitial requests to the SDK.
    float AdsInterLoadTimeout() const { return m_adsInterLoadTimeout; }
    // Least seconds between two banner requests to the SDK.
    float AdsBannerLoadTimeout() const { return m_adsBannerLoadTimeout; }
    // Seconds before an interstitial is requested again after a failed load.
    int InterstitialReloadTimeoutSec() const { return m_interstitialReloadTimeoutSec; }
    // Most reloads between two successful loads.
    int IntersitialReloadMaxAttempts() const { return m_interstitialReloadMaxAttempts; }
    bool EnableBannerOnStart() const { return m_enableBannerOnStart; }
    Ads::BannerPosition BannerPosition() const { return m_bannerPosition; }

    // How remote configuration sets the three durations, by remote key. A value that is not
    // finite or lies outside 0 to MaxRemoteDuration seconds, or an unknown key, is refused
    // with a logged error and the field keeps its value.
    bool SetRemoteDuration(std::string_view remoteKey, double seconds);

protected:
    AbstractAdConfig() = default;

private:
    float m_interstitialTimeout = 30.0f;
    float m_adsInterLoadTimeout = 10.0f;
    float m_adsBannerLoadTimeout = 10.0f;
    int m_interstitialReloadTimeoutSec = 5;
    int m_interstitialReloadMaxAttempts = 100;
    bool m_enableBannerOnStart = false;
    Ads::BannerPosition m_bannerPosition = Ads::BannerPosition::Bottom;
};

} // namespace Orvex::Core::Ads
