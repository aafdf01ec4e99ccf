#pragma once

#include "AdManagerFixture.h"

#include "services/ads/MoPubAdConfig.h"
#include "services/ads/MoPubAdManager.h"
#include "services/privacy/IpApiService.h"

#include "sdk/ads/MoPubSdk.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"

#include <string>

namespace Orvex::Core::Ads::testing {

// The mediated ad manager over the scripted ad SDK, the geo lookup (no address unless a test
// gives one) and the real analytics hub, all writing into one journal.
class MoPubFixture : public AdJournalTest {
protected:
    MoPubFixture()
    {
        m_config.SetKeys(R"({"RewardKey": {"m_androidKey": "reward-unit", "m_iosKey": "reward-ios"},
            "InterstitialKey": {"m_androidKey": "inter-unit", "m_iosKey": "inter-ios"},
            "BannerKey": {"m_androidKey": "banner-unit", "m_iosKey": "banner-ios"},
            "AdcolonyAppId": {"m_androidKey": "colony-app"}, "AdcolonyZoneIds": {"m_androidKey": "colony-zones"},
            "VungleAppId": {"m_androidKey": "vungle-app"}})");
    }

    ~MoPubFixture() override { engine::Device::Reset(); }

    // Builds the container; a test sets the scenario and the geo address first.
    void Start()
    {
        m_analytics.Install(m_container);
        m_container.Bind<engine::IKeyValueStore>().FromInstance(&m_store);
        m_container.Bind<sdk::MoPubSdk>().FromInstance(&m_sdk);
        m_container.Bind<Privacy::IpApiConfig>().FromInstance(&m_geoConfig);
        m_container.Bind<Privacy::IpApiService>().AsSingle();
        m_container.Bind<AbstractAdConfig>().FromInstance(&m_config);
        m_container.Bind<IAds, AbstractAdManager, MoPubAdManager>().To<MoPubAdManager>().AsCached().NonLazy();
        m_container.Start();
        m_analytics.Start();
        m_ads = m_container.Resolve<MoPubAdManager>();
        JournalEvents(*m_ads);
    }

    // Starts the SDK and lets its initialised callback and first loads come.
    void StartSdk(float settle = 3.0f)
    {
        m_ads->InitializeMoPub();
        Wait(settle);
    }

    sdk::AdScenario Instant()
    {
        sdk::AdScenario scenario;
        scenario.initializeDelay = 0.0f;
        for (auto* format : {&scenario.rewarded, &scenario.interstitial, &scenario.banner}) format->loads = {{0.1f, {}, {}}};
        return scenario;
    }

    JournalAnalyticsSink m_sink{m_journal};
    Pinfray::testing::SinkAnalytics m_analytics{m_sink};
    engine::MemoryKeyValueStore m_store;
    sdk::MoPubSdk m_sdk;
    Privacy::IpApiConfig m_geoConfig;
    MoPubAdConfig m_config;
    engine::DiContainer m_container;
    MoPubAdManager* m_ads = nullptr;
};

} // namespace Orvex::Core::Ads::testing
