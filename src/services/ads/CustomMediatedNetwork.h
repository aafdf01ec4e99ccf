#pragma once

#include "sdk/ads/MoPubSdk.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Ads {

// A mediated-network entry named after its ad vendor's adapter.
class CustomMediatedNetwork : public sdk::MediatedNetwork {
public:
    explicit CustomMediatedNetwork(const std::string& vendor);

    static CustomMediatedNetwork Fyber() { return CustomMediatedNetwork("IASDKMopub"); }
    static CustomMediatedNetwork Yandex() { return CustomMediatedNetwork("YandexMobileAdsMoPub"); }
};

// The Fyber network's settings component: its adapter exists on iPhone only.
class FyberNetworkConfig {
public:
    std::string AdapterConfigurationClassName() const;
    sdk::MediatedNetwork NetworkOptions() const;

    // Per platform, as authored.
    std::string applicationIdAndroid;
    std::string applicationIdIos;
};

// One named set of test ad units for the ad test screen.
struct MediationData {
    std::string m_name;
    std::string m_bannerKey;
    std::string m_interKey;
    std::string m_rewardKey;

    const std::string& Name() const { return m_name; }
    const std::string& BannerKey() const { return m_bannerKey; }
    const std::string& InterKey() const { return m_interKey; }
    const std::string& RewardKey() const { return m_rewardKey; }

    static const engine::FieldTable<MediationData>& Fields();
};

} // namespace Orvex::Core::Ads
