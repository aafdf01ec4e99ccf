/*
 * Boots the game with its shipped content on a chosen phone platform and checks which start-up
 * steps ran and when the review prompt may appear. Boot hooks listeners to the service waiters and
 * the modules controller, so that m_steps holds the finished steps in order and m_shown the
 * modules now on screen, then steps the engine until the core game module shows. The tests then
 * ask the controller for the review module and step again. Since m_store belongs to the fixture, a
 * second Boot in one test acts as a restart with the saved data kept.
 */
#include "Application.h"
#include "services/ads/AbstractAdManager.h"
#include "services/ads/IAds.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "services/review/RateUsModule.h"
#include "services/startup/ServiceWaiter.h"
#include "tests/src/services/ads/AdManagerFixture.h"

#include "framework/loading/IWaiter.h"
#include "framework/loading/LoadingScreenController.h"
#include "modules/core/Module.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"
#include "modules/model/user/User.h"

#include "sdk/SdkStandIns.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

using Orvex::Core::Review::RateUsModule;
using testing::ElementsAre;

namespace {

// Sends analytics to the test's journal, through the shipped AppMetrica manager.
class JournalAnalyticsInstaller : public engine::Installer {
public:
    // The sink is passed by address, so it has to outlive this installer.
    explicit JournalAnalyticsInstaller(sdk::AnalyticsSink& sink)
        : m_appMetrica(&sink)
    {
    }
    // The container is given the address of a member, so the installer has to live as long as the
    // binding is used; the application's installer list shares its ownership.
    void InstallBindings() override { Container().Bind<sdk::AppMetrica>().FromInstance(&m_appMetrica); }

private:
    sdk::AppMetrica m_appMetrica;
};

// The whole game booted with the shipped content, on a phone the test picks.
class DeviceServicesBootTest : public ::testing::Test {
protected:
    ~DeviceServicesBootTest() override { engine::Device::Reset(); }

    // Neither m_steps nor m_shown is cleared here, so a test that boots twice clears them itself.
    void Boot(engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
    {
        engine::Device::SetPlatform(platform);
        m_application = std::make_unique<Pinfray::Application>(m_store);
        m_application->Context().ConfigInstallers().push_back(std::make_shared<JournalAnalyticsInstaller>(m_sink));
        m_application->Boot();
        // Listeners are added once the container can resolve the waiters and before the engine is
        // stepped, so the steps that end during StepUntil are recorded. Waiters of other types are
        // passed over. The result flag is ignored: a step counts as ended whether it succeeded or
        // not.
        for (auto* waiter : Container().ResolveAll<Orvex::Modules::Core::Loading::IWaiter>())
            if (auto* step = dynamic_cast<Orvex::Core::Services::ServiceWaiter*>(waiter))
                step->EventStepEnded().Add([this, step](bool) { m_steps.push_back(step->Order()); });
        auto* controller = Controller();
        ASSERT_NE(controller, nullptr);
        // Together the two listeners keep m_shown equal to what is on screen: a module is added
        // when shown and erased when hidden.
        controller->OnModuleShowEvent.Add([this](Orvex::Modules::Core::Module& module) { m_shown.insert(module.TypeName()); });
        controller->OnModuleHideEvent.Add([this](Orvex::Modules::Core::Module& module) { m_shown.erase(module.TypeName()); });
        ASSERT_TRUE(m_engine.StepUntil([this] { return Shown("CustomGameCoreModule"); }, 2000));
    }

    engine::DiContainer& Container() { return m_application->Context().Container(); }
    // Gives null instead of failing when nothing is bound, which Boot turns into a test failure.
    Orvex::Modules::Core::ModulesController* Controller() { return Container().TryResolve<Orvex::Modules::Core::ModulesController>(); }
    void SetLevelIndex(int index)
    {
        Container().Resolve<Modules::Core::Modules::Scripts::Model::User::User>()->Data().CurrentLevelIndex.SetValue(index);
    }
    bool Shown(const std::string& name) const { return m_shown.contains(name); }
    bool RateUsShown() { return Shown(RateUsModule::Name); }

    // Declared before m_sink, which writes into it by reference.
    std::vector<std::string> m_journal;
    Orvex::Core::Ads::testing::JournalAnalyticsSink m_sink{m_journal};
    engine::MemoryKeyValueStore m_store;
    engine::Engine m_engine;
    std::unique_ptr<Pinfray::Application> m_application;
    std::vector<int> m_steps;
    std::set<std::string> m_shown;
};

TEST_F(DeviceServicesBootTest, TheStepsRunGeoLookupThenConsentOnIphoneThenTheAdSdk)
{
    Boot(engine::RuntimePlatform::IPhonePlayer);
    // The values are the Order of each waiter in the sequence they ended: -100 is the geo lookup,
    // -90 the consent step and -45 the ad SDK.
    EXPECT_THAT(m_steps, ElementsAre(-100, -90, -45));
    EXPECT_TRUE(m_application->Sdks().ads.CountCalls("InitializeSdk") == 1);
    EXPECT_TRUE(m_application->Sdks().attribution.IsAdRevenueStarted());
}

TEST_F(DeviceServicesBootTest, AndroidHasNoConsentStep)
{
    Boot();
    // The same sequence as on iPhone without -90.
    EXPECT_THAT(m_steps, ElementsAre(-100, -45));
    EXPECT_NE(dynamic_cast<Orvex::Core::Ads::AbstractAdManager*>(Container().Resolve<Orvex::Core::Ads::AbstractAdManager>()), nullptr);
}

TEST_F(DeviceServicesBootTest, TheReviewPromptWaitsForLevelIndexTwo)
{
    Boot();
    for (const int index : {0, 1}) {
        SetLevelIndex(index);
        // A null result means that the controller refused the module; indexes 0 and 1 are refused
        // and 2 is the first one accepted.
        EXPECT_EQ(Controller()->TryShowModule(RateUsModule::Name), nullptr) << index;
    }
    SetLevelIndex(2);
    EXPECT_NE(Controller()->TryShowModule(RateUsModule::Name), nullptr);
    // The review runs and the prompt goes again.
    EXPECT_TRUE(m_engine.StepUntil([this] { return RateUsShown(); }, 120));
    EXPECT_TRUE(m_engine.StepUntil([this] { return !RateUsShown(); }, 120));
}

// The event and the stored flag come before the store answers; the prompt is used for good.
TEST_F(DeviceServicesBootTest, TheReviewPromptShowsOncePerInstallation)
{
    Boot();
    SetLevelIndex(5);
    // Holding the store's answer keeps the prompt on screen, so the event and the flag can be
    // checked before any answer exists.
    m_application->Sdks().storeReview.Hold();
    // Drops the events of the boot itself, so that only what follows the request is examined.
    m_journal.clear();
    ASSERT_NE(Controller()->TryShowModule(RateUsModule::Name), nullptr);
    ASSERT_TRUE(m_engine.StepUntil([this] { return RateUsShown(); }, 120));
    // The first fight starts meanwhile and sends events of its own.
    std::vector<std::string> reviewEvents;
    std::ranges::copy_if(m_journal, std::back_inserter(reviewEvents), [](const std::string& line) { return line.find("review") != std::string::npos; });
    EXPECT_THAT(reviewEvents, ElementsAre(testing::StartsWith("analytics review_window_request ")));
    // The fallback is 1, so reading 0 proves that the flag was really written.
    EXPECT_EQ(m_store.GetInt(RateUsModule::PlayerPrefsIsRateUsAvailable, 1), 0);
    EXPECT_EQ(m_application->Sdks().storeReview.Calls().size(), 1u);

    m_application->Sdks().storeReview.Release();
    ASSERT_TRUE(m_engine.StepUntil([this] { return !RateUsShown(); }, 120));
    // Level index 5 is high enough, so the refusal comes from the prompt having been used.
    EXPECT_EQ(Controller()->TryShowModule(RateUsModule::Name), nullptr);

    // A restart with the same saved progress still refuses.
    m_application.reset();
    m_steps.clear();
    // A leftover CustomGameCoreModule entry would satisfy the wait in Boot at once, before the
    // restarted game had shown anything.
    m_shown.clear();
    Boot();
    // The level is raised again so that a low level cannot be the reason for the refusal, which
    // leaves the stored flag.
    SetLevelIndex(5);
    EXPECT_EQ(Controller()->TryShowModule(RateUsModule::Name), nullptr);
}

TEST_F(DeviceServicesBootTest, AReviewErrorStillHidesThePrompt)
{
    Boot();
    SetLevelIndex(3);
    m_application->Sdks().storeReview.SetRequestError(sdk::StoreReviewService::ReviewErrorCode::ErrorRequestingFlow);
    // Opened after the boot, so the expected error must come from this review request.
    engine::LogCapture log;
    ASSERT_NE(Controller()->TryShowModule(RateUsModule::Name), nullptr);
    ASSERT_TRUE(m_engine.StepUntil([this] { return RateUsShown(); }, 120));
    ASSERT_TRUE(m_engine.StepUntil([this] { return !RateUsShown(); }, 120));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "ANDROID_REVIEW RequestReviewFlow completed with error: ErrorRequestingFlow"));
    // A failed request is not repeated: the single call remains the only one after the prompt has
    // hidden.
    EXPECT_EQ(m_application->Sdks().storeReview.Calls().size(), 1u);
}

} // namespace
