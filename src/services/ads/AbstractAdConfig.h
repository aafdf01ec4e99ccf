#pragma once

#include "services/ads/BannerPosition.h"

#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

#include <string_view>

namespace Orvex::Core::Ads {

// The ad tunables that do not depend on an ad SDK; each SDK binding has its concrete config.
// The three durations are remote-tunable. Readers take a value at each use, so remote values
// govern everything that starts after they are applied.
class AbstractAdConfig : public RemoteConfigs::RemoteConfig {
public:
    static constexpr std::string_view InterstitialTimeoutKey = "interstitial_timeout";
    static constexpr std::string_view AdsInterLoadTimeoutKey = "ads_inter_load_timeout";
    static constexpr std::string_view AdsBannerLoadTimeoutKey = "ads_banner_load_timeout";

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

    static const engine::FieldTable<AbstractAdConfig>& Fields();
    // The three durations; a derived config lists these before its own.
    const RemoteConfigs::RemoteFieldList& RemoteFields() const override;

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
