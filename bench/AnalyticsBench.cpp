/*
 * Times three paths: sending events through the hub to the analytics services, emptying a
 * service's queue once it becomes ready, and mapping remote values onto config fields. Make builds
 * the managers as scene components, and Services assembles a complete rig around them with a real
 * event log on disk. The first and third benchmarks build that rig before their timed loops; the
 * second uses a bare hub and a counting manager, so no SDK or file cost enters its figure.
 */
#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetricaAnalyticsManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "services/firebase/ConfigMapper.h"
#include "services/firebase/CustomFirebaseManager.h"
#include "services/firebase/FirebaseAnalyticsManager.h"
#include "services/firebase/FirebaseConfig.h"

#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"

#include "sdk/SdkStandIns.h"
#include "sdk/analytics/JsonLinesAnalyticsSink.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace AnalyticsBench {

using namespace Orvex::Core::Analytics;
using namespace Orvex::Core::Firebase;

// Adds the component while its object is inactive, injects it and then activates the object, so
// code run on activation finds its dependencies in place. What the manager needs must therefore be
// bound before the call. The scene owns the object; the returned pointer is for use, not for
// deletion.
template <class Manager>
Manager* Make(engine::DiContainer& container)
{
    engine::SceneObject* object = engine::SceneObject::Create("Manager");
    object->SetActive(false);
    auto* manager = object->AddComponent<Manager>();
    container.Inject(static_cast<engine::Behaviour&>(*manager));
    object->SetActive(true);
    return manager;
}

// The five analytics services of a play run, written to an event log in a scratch folder, with
// Facebook and Firebase up.
struct Services {
    // The process id in the folder's name keeps two benchmark runs at the same time from sharing
    // one event log.
    Services()
        : directory(std::filesystem::temp_directory_path() / fmt::format("pinfray-bench-{}", ::getpid()))
    {
        std::filesystem::create_directories(directory);
        sink = sdk::JsonLinesAnalyticsSink::Open(directory);
        sdk::FirebaseScenario scenario;
        scenario.fetch = sdk::FirebaseScenario::FetchOutcome::Success;
        // Even keys get "abc" and odd keys "42": key_0 does not parse as an int and key_1 does,
        // which gives the mapping benchmark fifty values of either sort.
        for (int i = 0; i < 100; ++i) scenario.values[fmt::format("key_{}", i)] = i % 2 ? "42" : "abc";
        sdks = std::make_unique<sdk::SdkStandIns>(*sink, std::move(scenario));

        // The SDKs, store, config and hub are bound first, because Make injects from this
        // container straight away.
        sdks->Bind(container);
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<FirebaseConfig>().FromInstance(std::make_shared<FirebaseConfig>());
        OrvexAdsInstaller::BindHub(container, hub);
        auto* facebookManager = Make<FacebookManager>(container);
        container.Bind<FacebookManager>().FromInstance(facebookManager);
        firebaseManager = Make<CustomFirebaseManager>(container);
        // Bound under the base type, so code asking for a FirebaseManager gets this custom one.
        container.Bind<FirebaseManager>().FromInstance(static_cast<FirebaseManager*>(firebaseManager));
        container.Start();
        // The analytics managers come after the Facebook and Firebase managers are bound and the
        // container has started. Their pointers are dropped because the scene keeps them.
        Make<CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts::AmplitudeAnalyticsManager>(container);
        Make<AppMetricaAnalyticsManager>(container);
        Make<AppsflyerAnalyticsManager>(container);
        Make<FacebookAnalyticsManager>(container);
        Make<FirebaseAnalyticsManager>(container);
        // Start-up is waited out here so that it is not timed. For Firebase it is enough that the
        // fetch was tried, whatever its result.
        engine.StepUntil(
            [this, facebookManager] { return firebaseManager->IsFetchTried().Value() && facebookManager->IsInitialized().Value(); }, 120);
    }
    ~Services()
    {
        // The managers must go while the container, hub, store and SDKs still exist. Left to the
        // engine's own destructor they would go last, since the engine is the first member and is
        // destroyed after the others.
        engine.Scenes().DestroyAll();
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::filesystem::remove_all(directory, ignored);
    }

    engine::Engine engine;
    std::filesystem::path directory;
    std::unique_ptr<sdk::JsonLinesAnalyticsSink> sink;
    std::unique_ptr<sdk::SdkStandIns> sdks;
    engine::MemoryKeyValueStore store;
    OrvexAdsAnalytics hub;
    engine::DiContainer container;
    CustomFirebaseManager* firebaseManager = nullptr;
};

void BM_Send1000EventsToEveryService(benchmark::State& state)
{
    Services services;
    // One parameter of each kind (text, int, floating point and bool), built once so that its
    // construction is not timed.
    const AnalyticsParameters parameters{{"placement", "result_screen"}, {"level_number", 12}, {"coins", 250.0}, {"win", true}};
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) services.hub.CustomEvent("level_end", parameters, AnalyticsType::All, false);
    // An item is one event handed to the hub, however many services it reaches: 5 iterations count
    // as 5,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Send1000EventsToEveryService)->Unit(benchmark::kMillisecond);

// A service whose SDK becomes ready with 10,000 events waiting.
class WaitingManager : public AnalyticsManager {
public:
    // The full name is needed because inside the class AnalyticsType means this method, which
    // hides the enum.
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override { return Orvex::Core::Analytics::AnalyticsType::Amplitude; }
    bool IsInitialized() const override { return ready; }
    void Ready()
    {
        // Set before OnInitialized, so that IsInitialized already answers true while the waiting
        // events are sent.
        ready = true;
        OnInitialized();
    }
    bool ready = false;
    int sent = 0;

protected:
    // Merely counts, which leaves the cost of the queue itself in the measurement.
    void SendEvent(const std::string&, const AnalyticsParameters&) override { ++sent; }
};

void BM_Flush10000QueuedEvents(benchmark::State& state)
{
    engine::Engine engine;
    OrvexAdsAnalytics hub;
    engine::DiContainer container;
    OrvexAdsInstaller::BindHub(container, hub);
    container.Start();
    const AnalyticsEvent event("level_1_finished", {{"session_id", 3}});
    for (auto _ : state) {
        // Creating the manager and filling its queue are not timed. A fresh manager is needed for
        // each pass, because one that is already ready no longer holds events back.
        state.PauseTiming();
        auto* manager = Make<WaitingManager>(container);
        for (int i = 0; i < 10000; ++i) manager->CustomEvent(event, Orvex::Core::Analytics::AnalyticsType::Amplitude);
        state.ResumeTiming();
        manager->Ready();
        benchmark::DoNotOptimize(manager->sent);
        state.PauseTiming();
        // Destroyed at once and outside the timing, so managers from earlier passes do not pile up
        // in the scene.
        engine::DestroyImmediate(&manager->GetSceneObject());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Flush10000QueuedEvents)->Unit(benchmark::kMillisecond);

// A hundred int keys; half the remote texts do not parse and fall back to the cache.
class HundredKeys : public Orvex::Core::RemoteConfigs::RemoteConfig {
public:
    // All hundred keys map to this one field, so a later key overwrites the value of an earlier
    // one; the work is measured, not the result.
    int m_value = 0;
    static const engine::FieldTable<HundredKeys>& Fields()
    {
        static const auto table = engine::FieldTable<HundredKeys>{}.Add("m_value", &HundredKeys::m_value);
        return table;
    }
    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override
    {
        // Built on the first call and reused afterwards, so the hundred attribute objects are
        // allocated once rather than on each mapping.
        static const auto table = [] {
            Orvex::Core::RemoteConfigs::RemoteFieldTable<HundredKeys> remote(Fields());
            for (int i = 0; i < 100; ++i)
                remote.Add("m_value", std::make_shared<Orvex::Core::RemoteConfigs::Attributes::RemoteIntField>(fmt::format("key_{}", i)));
            return remote;
        }();
        return table;
    }
};

void BM_Map100RemoteFieldsWithFallbacks(benchmark::State& state)
{
    Services services;
    // Gives each key a parsable fallback: the remote "abc" of key_0 is no int, so its "7" is used,
    // while key_1 takes the remote "42".
    for (int i = 0; i < 100; ++i) services.firebaseManager->SetDefaultValue(fmt::format("key_{}", i), "7");
    HundredKeys config;
    std::vector<std::string> applied;
    // Room for a hundred entries is set aside beforehand, and clear keeps that capacity, so the
    // vector's growth stays out of the timing.
    applied.reserve(100);
    for (auto _ : state) {
        // The same vector serves all iterations, so it is emptied first to keep entries of the
        // previous mapping out.
        applied.clear();
        ConfigMapper::SetRemappedData(config, *services.firebaseManager, applied);
        benchmark::DoNotOptimize(applied.size());
    }
    // An item is one remote field, so the rate covers parsed and fallback keys together.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Map100RemoteFieldsWithFallbacks);

} // namespace AnalyticsBench
