#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

namespace Orvex::Core::Review {

// When the review prompt may appear, remotely tunable.
class RateUsConfig : public RemoteConfigs::RemoteConfig, public Configs::ConfigAssetOf<RateUsConfig> {
public:
    // The prompt may appear once the current level index has reached this.
    int RateUsShowAfter = 2;

    // Restart the interstitial cooldown when the prompt shows.
    bool ClearInterstitialTimeoutAfterRateUs() const { return m_clearInterstitialTimeoutAfterRateUs; }

    static const engine::FieldTable<RateUsConfig>& Fields();
    const RemoteConfigs::RemoteFieldList& RemoteFields() const override;

private:
    bool m_clearInterstitialTimeoutAfterRateUs = true;
};

} // namespace Orvex::Core::Review
