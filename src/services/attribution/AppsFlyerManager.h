#pragma once

#include "services/attribution/AppsFlyerConfig.h"

#include "framework/installers/RootSingletonManager.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace sdk {
class AppsFlyerSdk;
}

namespace Orvex::Core::Attribution {

// Starts the attribution SDK when its object starts, and its ad-revenue connector when the ad
// SDK's start-up step asks.
class AppsFlyerManager : public Installers::RootSingletonManager<AppsFlyerManager> {
public:
    static constexpr const char* MIN_IOS_VERSION = "14.5";
    static constexpr const char* SHOWED_KEY = "IDFA_REQUEST_SHOWED";

    void Inject(engine::Injector& injector) override;

    void AppsFlyerAdRevenueStart();

    static const engine::FieldTable<AppsFlyerManager>& Fields();

protected:
    void Start() override;

private:
    std::string config;
    std::shared_ptr<AppsFlyerConfig> m_config;
    sdk::AppsFlyerSdk* m_sdk = nullptr;
};

} // namespace Orvex::Core::Attribution
