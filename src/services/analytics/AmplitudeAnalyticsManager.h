#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "services/ads/CrossPlatformKey.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts {

// The makers' Amplitude-style endpoint, through the client bridge's default instance. Ready
// from the first moment.
class AmplitudeAnalyticsManager : public Orvex::Core::Analytics::AnalyticsManager {
public:
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override { return Orvex::Core::Analytics::AnalyticsType::Amplitude; }
    bool IsInitialized() const override { return true; }

    void OnShareAnalyticsDataValueSet(Orvex::Core::Analytics::AnalyticsStatus status) override;

    const std::string& Url() const { return ProdUrl; }

    Orvex::Core::Ads::CrossPlatformKey AmplitudeKey;
    std::string ProdUrl = "https://analytics.pinfray.example/events";
    std::string DevUrl = "https://analytics-dev.pinfray.example/events";

    static const engine::FieldTable<AmplitudeAnalyticsManager>& Fields();

protected:
    void Awake() override;
    void SendEvent(const std::string& customEvent, const Orvex::Core::Analytics::AnalyticsParameters& customEventParams) override;

private:
    // Everything the client may collect is off while sharing is, except the vendor id.
    static void SetShareData(bool isEnabled);
};

} // namespace CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts
