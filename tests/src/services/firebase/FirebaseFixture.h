#pragma once

#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "services/firebase/CustomFirebaseManager.h"
#include "services/firebase/FirebaseAnalyticsManager.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseEventsHandler.h"
#include "services/firebase/FirebaseWaiter.h"
#include "tests/support/AnalyticsManagers.h"

#include "framework/commands/ActionCommand.h"

#include "sdk/analytics/RecordingAnalyticsSink.h"
#include "sdk/firebase/FirebaseSdk.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Orvex::Core::Firebase::testing {

// One launch of the Firebase services over a scripted SDK: the game's manager (or the package's)
// with its events handler, the Firebase analytics manager and one that takes every event (for the remote-config
// events), on a hub and a store of the test's own. Launch again to play the next run.
class FirebaseFixture : public ::testing::Test {
protected:
    struct Launch {
        Launch(FirebaseFixture& fixture, sdk::FirebaseScenario scenario, const FirebaseConfig& config, bool packageVariant)
            : firebase(std::move(scenario), &fixture.sink, fixture.sdkDirectory)
            , analytics(fixture.sink)
        {
            container.Bind<engine::IKeyValueStore>().FromInstance(&fixture.store);
            container.Bind<sdk::FirebaseSdk>().FromInstance(&firebase);
            container.Bind<FirebaseConfig>().FromInstance(std::make_shared<FirebaseConfig>(config));
            container.Bind<Orvex::Core::Commands::custom::ActionCommand::Factory>().AsSingle();
            container.Bind<FirebaseWaiter>().AsCached();
            analytics.Install(container);
            if (packageVariant) manager = Pinfray::testing::MakeManager<FirebaseManager>(container, "FirebaseManager");
            else manager = Pinfray::testing::MakeManager<CustomFirebaseManager>(container, "CustomFirebaseManager");
            container.Bind<FirebaseManager>().FromInstance(manager);
            Pinfray::testing::MakeManager<FirebaseEventsHandler>(container, "FirebaseEventsHandler");
            analyticsManager = Pinfray::testing::MakeManager<FirebaseAnalyticsManager>(container, "FirebaseAnalyticsManager");
            container.Start();
            analytics.Start();
        }
        ~Launch()
        {
            // The next launch is a new process: its objects and listeners go with this one.
            engine::Engine::Current().Scenes().DestroyAll();
        }

        sdk::FirebaseSdk firebase;
        Pinfray::testing::SinkAnalytics analytics;
        engine::DiContainer container;
        FirebaseManager* manager = nullptr;
        FirebaseAnalyticsManager* analyticsManager = nullptr;
    };

    std::unique_ptr<Launch> Start(sdk::FirebaseScenario scenario, FirebaseConfig config = {}, bool packageVariant = false)
    {
        return std::make_unique<Launch>(*this, std::move(scenario), config, packageVariant);
    }

    // Runs the start-up step to its end; true when it ended within the frames.
    bool RunWaiter(Launch& launch, int frames = 1200)
    {
        auto command = launch.container.Resolve<FirebaseWaiter>()->GetWaiter();
        bool done = false;
        command->AddCompleted([&done](Orvex::Core::Commands::ICommand&, bool) { done = true; });
        command->Execute();
        return engine.StepUntil([&done] { return done; }, frames);
    }

    static sdk::FirebaseScenario Fetching(sdk::FirebaseScenario::FetchOutcome outcome, double delay,
        std::map<std::string, std::string, std::less<>> values)
    {
        sdk::FirebaseScenario scenario;
        scenario.fetch = outcome;
        scenario.fetchDelay = delay;
        scenario.values = std::move(values);
        return scenario;
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    sdk::RecordingAnalyticsSink sink;
    // Where the SDK keeps activated values between launches; empty keeps them in memory.
    std::filesystem::path sdkDirectory;
};

} // namespace Orvex::Core::Firebase::testing
