#pragma once

#include "services/analytics/AnalyticsType.h"
#include "services/analytics/OrvexAdsAnalytics.h"

#include "engine/di/Installer.h"

#include <vector>

namespace Orvex::Core::Analytics {

// Puts the analytics hub in place of the default analytics service and creates one manager
// per receiving service, each writing to the bound sdk::AnalyticsSink.
class OrvexAdsInstaller : public engine::Installer {
public:
    // The services that get a manager here, in registration order; Firebase has its own installer.
    // The hub is the process's own unless one is given.
    explicit OrvexAdsInstaller(std::vector<AnalyticsType> services = {AnalyticsType::Amplitude, AnalyticsType::AppMetrica,
                                   AnalyticsType::Appsflyer, AnalyticsType::Facebook},
        OrvexAdsAnalytics& hub = OrvexAdsAnalytics::Instance());

    // Among the first global installers, after the core ones.
    int Order() const { return -100; }

    void InstallBindings() override;

private:
    std::vector<AnalyticsType> m_services;
    OrvexAdsAnalytics* m_hub;
};

} // namespace Orvex::Core::Analytics
