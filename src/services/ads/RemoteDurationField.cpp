/*
 * Lets a float field read the text, then adds the range check on its result.
 */
#include "services/ads/RemoteDurationField.h"

#include <cmath>

namespace Orvex::Core::Ads {

RemoteDurationField::RemoteDurationField(std::string name)
    : RemoteField(name)
    , m_float(std::move(name))
{
}

bool RemoteDurationField::TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const
{
    if (!m_float.TryParse(stringValue, convertedValue)) return false;
    const double seconds = convertedValue.get<double>();
    if (std::isfinite(seconds) && seconds >= 0.0 && seconds <= MaxSeconds) return true;
    // 3600 passes; 3601 is refused and leaves 0 in convertedValue, not the parsed number.
    convertedValue = 0.0f;
    return false;
}

} // namespace Orvex::Core::Ads
