#include "services/ads/AbstractAdConfig.h"

#include "engine/log/Log.h"

#include <cmath>

namespace Orvex::Core::Ads {

bool AbstractAdConfig::SetRemoteDuration(std::string_view remoteKey, double seconds)
{
    float* field = remoteKey == InterstitialTimeoutKey ? &m_interstitialTimeout
        : remoteKey == AdsInterLoadTimeoutKey          ? &m_adsInterLoadTimeout
        : remoteKey == AdsBannerLoadTimeoutKey         ? &m_adsBannerLoadTimeout
                                                       : nullptr;
    if (!field) {
        engine::Log::Error("AbstractAdConfig: '{}' is not a remote duration of the ad config", remoteKey);
        return false;
    }
    // Such a value would become a cooldown or a reload wait that never ends.
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > MaxRemoteDuration) {
        engine::Log::Error("AbstractAdConfig: remote '{}' = {} refused: a duration must be 0 to {} seconds; keeping {}",
            remoteKey, seconds, MaxRemoteDuration, *field);
        return false;
    }
    *field = static_cast<float>(seconds);
    return true;
}

} // namespace Orvex::Core::Ads
