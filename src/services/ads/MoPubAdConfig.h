#pragma once

#include "services/ads/AbstractAdConfig.h"
#include "services/ads/CrossPlatformKey.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/serialization/FieldTable.h"

#include <string>
#include <string_view>

namespace Orvex::Core::Ads {

// The SDK's own logging levels.
enum class MoPubLogLevel { Debug = 20, Info = 30, None = 70 };

// What the ad-mediation SDK is started with: the ad units and the mediated networks' keys, per
// platform, and the start switches.
class MoPubAdConfig : public AbstractAdConfig, public Configs::ConfigAssetOf<MoPubAdConfig, AbstractAdConfig> {
public:
    // Field names are the JSON property names.
    struct Keys {
        CrossPlatformKey BannerKey;
        CrossPlatformKey InterstitialKey;
        CrossPlatformKey RewardKey;
        CrossPlatformKey AdcolonyAppId;
        CrossPlatformKey AdcolonyZoneIds;
        CrossPlatformKey ApplovinSdkKey;
        CrossPlatformKey ChartboostAppId;
        CrossPlatformKey ChartboostAppSignature;
        CrossPlatformKey FyberAppId;
        CrossPlatformKey InmobiAccountId;
        CrossPlatformKey IronsourceAppId;
        CrossPlatformKey MintegralAppId;
        CrossPlatformKey MintegralAppKey;
        CrossPlatformKey PangleAppId;
        CrossPlatformKey TapjoySdkKey;
        CrossPlatformKey EngineAdsGameId;
        CrossPlatformKey VerizonSideId;
        CrossPlatformKey VungleAppId;

        static const engine::FieldTable<Keys>& Fields();
    };

    bool IsChineseDisabled() const { return m_isChineseDisabled; }
    bool AllowLegitimateInterest() const { return m_allowLegitimateInterest; }
    MoPubLogLevel LogLevel() const { return m_logLevel; }
    const Keys& GetKeys() const { return m_keys; }
    // A well-known page fetched over plain HTTP when the device reports no network; empty
    // counts every check as offline without a request.
    const std::string& ConnectivityProbeUrl() const { return m_connectivityProbeUrl; }

    const std::string& BannerAdUnit() const { return m_keys.BannerKey.GetKey(); }
    const std::string& InterstitialAdUnit() const { return m_keys.InterstitialKey.GetKey(); }
    const std::string& RewardedAdUnit() const { return m_keys.RewardKey.GetKey(); }

    // Replaces the keys with those read from the JSON document; false (after logging, keys kept)
    // when it is not a readable key set.
    bool SetKeys(std::string_view json);

    static const engine::FieldTable<MoPubAdConfig>& Fields();
    const RemoteConfigs::RemoteFieldList& RemoteFields() const override;

private:
    bool m_isChineseDisabled = true;
    bool m_allowLegitimateInterest = true;
    MoPubLogLevel m_logLevel = MoPubLogLevel::None;
    Keys m_keys;
    std::string m_connectivityProbeUrl;
};

} // namespace Orvex::Core::Ads
