/*
 * Feeds the shared default client: waking sets the collection options and then starts it, and a
 * later status change sets the options again. The base class decides whether a hub event may go
 * and calls SendEvent when it may.
 */
#include "services/analytics/AmplitudeAnalyticsManager.h"

#include "services/analytics/Amplitude.h"

namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts {

using Orvex::Core::Analytics::AnalyticsStatus;
namespace StatusExtension = Orvex::Core::Analytics::AnalyticsStatusExtension;

void AmplitudeAnalyticsManager::Awake()
{
    AnalyticsManager::Awake();
    Amplitude& amplitude = Amplitude::Instance();
    amplitude.logging = true;
    // Set before init, so the options for the current status are in place when the client starts.
    SetShareData(StatusExtension::IsEnabled(SendStatus()));
    amplitude.init(ProdUrl, AmplitudeKey.GetKey());
}

void AmplitudeAnalyticsManager::OnShareAnalyticsDataValueSet(AnalyticsStatus status)
{
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    SetShareData(StatusExtension::IsEnabled(status));
}

void AmplitudeAnalyticsManager::SendEvent(
    const std::string& customEvent, const Orvex::Core::Analytics::AnalyticsParameters& customEventParams)
{
    Amplitude::Instance().logEvent(customEvent, customEventParams);
}

void AmplitudeAnalyticsManager::SetShareData(bool isEnabled)
{
    Amplitude& amplitude = Amplitude::Instance();
    // The flags are negative, hence the inversion: with sharing on disableCity is false, with
    // sharing off it is true.
    amplitude.setTrackingOptions({{"disableCity", !isEnabled}, {"disableIPAddress", !isEnabled}, {"disableIDFV", false},
        {"disableIDFA", !isEnabled}, {"disableCountry", !isEnabled}, {"disableCarrier", !isEnabled}, {"disableADID", !isEnabled}});
    amplitude.trackSessionEvents(true);
}

const engine::FieldTable<AmplitudeAnalyticsManager>& AmplitudeAnalyticsManager::Fields()
{
    // The texts are independent of the C++ names, so renaming a member does not change the name it
    // is listed under.
    static const auto table = engine::FieldTable<AmplitudeAnalyticsManager>{}
                                  .Add("AmplitudeKey", &AmplitudeAnalyticsManager::AmplitudeKey)
                                  .Add("ProdUrl", &AmplitudeAnalyticsManager::ProdUrl)
                                  .Add("DevUrl", &AmplitudeAnalyticsManager::DevUrl);
    return table;
}

} // namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts
