/*
 * Measures the ad manager in two situations: showing rewarded videos one after another, and idling
 * without a connection. AdsSetUp binds the services, starts the container and lets the manager
 * initialise before any timing begins. The allocation counter is created after that, so the
 * set-up's allocations stay out of the figures.
 */
#include "services/ads/MoPubAdConfig.h"
#include "services/ads/MoPubAdManager.h"
#include "services/analytics/OrvexAnalitycsDummy.h"
#include "services/analytics/IAnalytics.h"
#include "services/privacy/IpApiService.h"

#include "sdk/ads/MoPubSdk.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using Orvex::Core::Ads::MoPubAdManager;

// The mediated ad manager over the scripted SDK, started, with the first ads loaded.
struct AdsSetUp {
    explicit AdsSetUp(sdk::AdScenario scenario)
        : sdk(std::move(scenario))
    {
        container.Bind<Orvex::Core::Analytics::IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsSingle();
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<sdk::MoPubSdk>().FromInstance(&sdk);
        container.Bind<Orvex::Core::Privacy::IpApiConfig>().FromInstance(&geo);
        container.Bind<Orvex::Core::Privacy::IpApiService>().AsSingle();
        container.Bind<Orvex::Core::Ads::AbstractAdConfig>().FromInstance(&config);
        container.Bind<MoPubAdManager>().AsCached().NonLazy();
        container.Start();
        ads = container.Resolve<MoPubAdManager>();
        ads->InitializeMoPub();
        // Lets the scripted initialisation and first loads run here, outside the timed loop.
        engine.StepFrames(60);
    }

    // Members are destroyed in reverse order: the container goes before the store, SDK and configs
    // it points to, and the engine goes last.
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    sdk::MoPubSdk sdk;
    Orvex::Core::Privacy::IpApiConfig geo;
    Orvex::Core::Ads::MoPubAdConfig config;
    engine::DiContainer container;
    MoPubAdManager* ads = nullptr;
};

sdk::AdScenario QuickScenario()
{
    sdk::AdScenario scenario;
    scenario.initializeDelay = 0.0f;
    scenario.rewarded.loads = {{0.05f, {}, {}}};
    scenario.rewarded.shows = {{sdk::AdOutcome::RewardBeforeClose, 0.1f, 0.0f, ""}};
    return scenario;
}

} // namespace

// One rewarded video from the request to the reward, through the manager and the stand-in,
// until the next one is loaded.
static void BM_RewardedCycle(benchmark::State& state)
{
    AdsSetUp setUp(QuickScenario());
    int rewards = 0;
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        setUp.ads->TryShowRewardedVideo(nullptr, nullptr, [&rewards] { ++rewards; }, nullptr, "result_screen_multi_coins");
        // The iteration ends when another video is ready, so the next one has something to show.
        setUp.engine.StepUntil([&setUp] { return setUp.ads->IsRewardedVideoAvailable(); }, 60);
    }
    // Keeps the compiler from dropping the counter as unused.
    benchmark::DoNotOptimize(rewards);
}
BENCHMARK(BM_RewardedCycle);

// Offline, the interstitial, banner and rewarded routines all wait for a connection: the cost
// of 1,000 frames of waiting.
static void BM_ThousandFramesWithAdRoutinesWaiting(benchmark::State& state)
{
    // Set before the set-up, so the manager starts up offline and its routines begin by waiting.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    AdsSetUp setUp(QuickScenario());
    setUp.ads->DisplayBanner();
    const bench::AllocationCounter allocations(state);
    // One iteration is 1,000 frames, so time and allocs/iter must be divided by 1,000 for a single
    // frame.
    for (auto _ : state) setUp.engine.StepFrames(1000);
    // Reachability is process-wide; left as it is, later benchmarks would run offline too.
    engine::Device::Reset();
}
BENCHMARK(BM_ThousandFramesWithAdRoutinesWaiting);
