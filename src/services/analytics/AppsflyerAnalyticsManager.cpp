#include "services/analytics/AppsflyerAnalyticsManager.h"

namespace Orvex::Core::Analytics {

void AppsflyerAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Once anonymised the user stays so for the run: the SDK is never told otherwise.
    if (m_sdk && status == AnalyticsStatus::Disabled) m_sdk->AnonymizeUser(true);
}

void AppsflyerAnalyticsManager::SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams)
{
    if (!m_sdk) return;
    sdk::AppsFlyerSdk::EventValues values;
    values.reserve(customEventParams.Size());
    for (const auto& [key, value] : customEventParams) values.emplace_back(key, ToSdkText(value));
    m_sdk->SendEvent(customEvent, values);
}

} // namespace Orvex::Core::Analytics
