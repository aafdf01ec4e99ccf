#include "services/ads/OrvexAdsSimulationConfig.h"

#include "engine/log/Log.h"

#include <cmath>

namespace Orvex::Core::Ads {

bool OrvexAdsSimulationConfig::SetDelayToEndAds(float seconds)
{
    // A video that never ends would refuse every later request.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        engine::Log::Error("OrvexAdsSimulationConfig: delay {} refused; keeping {}", seconds, m_delayToEndAds);
        return false;
    }
    m_delayToEndAds = seconds;
    return true;
}

} // namespace Orvex::Core::Ads
