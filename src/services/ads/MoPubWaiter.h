#pragma once

#include "services/startup/ServiceWaiter.h"

namespace Orvex::Core::Attribution {
class AppsFlyerManager;
}

namespace Orvex::Core::Ads {

class MoPubAdManager;

// Starts the ad SDK and the attribution SDK's ad-revenue connector; done at once, without
// waiting for the SDK.
class MoPubWaiter : public Services::ServiceWaiter {
public:
    void Inject(engine::Injector& injector) override;
    int Order() const override { return -45; }
    std::string_view StepName() const override { return "ad SDK start"; }

protected:
    void Execute() override;

private:
    MoPubAdManager* m_adManager = nullptr;
    Attribution::AppsFlyerManager* m_appsFlyerManager = nullptr;
};

} // namespace Orvex::Core::Ads
