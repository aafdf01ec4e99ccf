#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/Amplitude.h"
#include "services/analytics/AppMetricaAnalyticsManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "tests/support/AnalyticsManagers.h"

#include "sdk/amplitude/AmplitudePlugin.h"
#include "sdk/analytics/RecordingAnalyticsSink.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/facebook/FacebookSdk.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Orvex::Core::Analytics;
using CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts::Amplitude;
using CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts::AmplitudeAnalyticsManager;
using engine::LogCapture;
using engine::Log::Level;
using Pinfray::testing::MakeManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The Amplitude, AppMetrica, AppsFlyer and Facebook managers over their stand-ins, on a hub of the test's own.
class AnalyticsManagersTest : public ::testing::Test {
protected:
    void Launch(sdk::FacebookSdk::InitOutcome facebookOutcome = sdk::FacebookSdk::InitOutcome::Initialises)
    {
        sdk::AmplitudePlugin::Load(&amplitude);
        // Made here and not as a plain member, because each test chooses how its start turns out.
        facebook = std::make_unique<sdk::FacebookSdk>(&sink, facebookOutcome, 0.5);
        container.Bind<sdk::AppMetrica>().FromInstance(&appMetrica);
        container.Bind<sdk::AppsFlyerSdk>().FromInstance(&appsFlyer);
        container.Bind<sdk::FacebookSdk>().FromInstance(facebook.get());
        OrvexAdsInstaller::BindHub(container, hub);
        facebookManager = MakeManager<FacebookManager>(container, "FacebookManager");
        container.Bind<FacebookManager>().FromInstance(facebookManager);
        container.Start();
        MakeManager<AmplitudeAnalyticsManager>(container);
        MakeManager<AppMetricaAnalyticsManager>(container);
        MakeManager<AppsflyerAnalyticsManager>(container);
        facebookAnalytics = MakeManager<FacebookAnalyticsManager>(container);
    }
    // The plugin is reached through a global pointer to a member of this fixture, so it has to be
    // cleared before that member is gone.
    ~AnalyticsManagersTest() override { sdk::AmplitudePlugin::Load(nullptr); }

    // Gives "service event" for each record, in the order of arrival across the services.
    std::vector<std::string> Received() const
    {
        std::vector<std::string> received;
        for (const auto& record : sink.Records()) received.push_back(record.service + " " + record.event);
        return received;
    }

    engine::Engine engine;
    sdk::RecordingAnalyticsSink sink;
    sdk::AmplitudePlugin amplitude{&sink};
    sdk::AppMetrica appMetrica{&sink};
    sdk::AppsFlyerSdk appsFlyer{&sink};
    std::unique_ptr<sdk::FacebookSdk> facebook;
    OrvexAdsAnalytics hub;
    engine::DiContainer container;
    FacebookManager* facebookManager = nullptr;
    FacebookAnalyticsManager* facebookAnalytics = nullptr;
};

} // namespace

TEST_F(AnalyticsManagersTest, DefaultReachesAmplitudeAppMetricaAndFacebookWithTheirValuesAndUaAppsFlyerWithTexts)
{
    Launch(sdk::FacebookSdk::InitOutcome::AlreadyInitialised);
    // One step lets FacebookManager start and find its SDK ready; without it the Facebook event
    // would wait in the queue.
    engine.Step();
    const AnalyticsParameters parameters{{"level_number", 3}, {"coins", 12.5}, {"win", true}, {"nothing", {}}};
    hub.CustomEvent("level_start", parameters, AnalyticsType::Default, false);
    EXPECT_THAT(Received(), ElementsAre("amplitude level_start", "appmetrica level_start", "facebook level_start"));
    // These three keep the types: numbers stay numbers and a missing value is a JSON null.
    for (const auto& record : sink.Records())
        EXPECT_EQ(record.parameters.dump(), R"({"level_number":3,"coins":12.5,"win":true,"nothing":null})") << record.service;

    sink.Clear();
    hub.CustomEvent("level_1_finished", parameters, AnalyticsType::UA, false);
    ASSERT_THAT(Received(), ElementsAre("appsflyer level_1_finished"));
    // AppsFlyer gets text for each value, so 3 becomes "3", true becomes "True" and the missing
    // value "NULL".
    EXPECT_EQ(sink.Records()[0].parameters.dump(), R"({"level_number":"3","coins":"12.5","win":"True","nothing":"NULL"})");
}

TEST_F(AnalyticsManagersTest, FacebookSendsWhatWaitedInOrderOnceInitialisedEachWithItsLogLine)
{
    Launch();
    LogCapture log;
    for (const char* name : {"first", "second", "third"}) hub.CustomEvent(name, {}, AnalyticsType::Facebook, false);
    EXPECT_THAT(Received(), IsEmpty());
    // Facebook is not ready yet, so the events are held and nothing reaches the sink.
    EXPECT_EQ(facebookAnalytics->AwaitingAnalyticsEvents().size(), 3u);

    ASSERT_TRUE(engine.StepUntil([&] { return facebookManager->IsInitialized().Value(); }, 60));
    EXPECT_THAT(Received(), ElementsAre("facebook first", "facebook second", "facebook third"));
    // The capture covers both the queueing and the sending, so three lines mean that a queued
    // event is logged once, not twice.
    EXPECT_THAT(log.Messages(Level::Info), ElementsAre("[event_facebook] first ()", "[event_facebook] second ()", "[event_facebook] third ()"));
    EXPECT_THAT(facebookAnalytics->AwaitingAnalyticsEvents(), IsEmpty());
    EXPECT_THAT(facebook->Calls().Calls(), Contains("SetAutoLogAppEventsEnabled true"));
}

TEST_F(AnalyticsManagersTest, AnSdkInitialisedBeforeTheGameAskedTakesEventsAtOnce)
{
    Launch(sdk::FacebookSdk::InitOutcome::AlreadyInitialised);
    engine.Step(); // the manager's start
    EXPECT_TRUE(facebookManager->IsInitialized().Value());
    // The exact list matters: the app is activated first, then the two collection switches are
    // turned on.
    EXPECT_THAT(facebook->Calls().Calls(), ElementsAre("ActivateApp", "SetAutoLogAppEventsEnabled true", "SetAdvertiserIDCollectionEnabled true"));
    hub.CustomEvent("x", {}, AnalyticsType::Facebook, false);
    EXPECT_THAT(Received(), ElementsAre("facebook x"));
}

TEST_F(AnalyticsManagersTest, AFailedFacebookStartIsWarnedAndItsEventsKeepWaiting)
{
    // Opened before Launch so that no warning from the start can be missed.
    LogCapture log;
    Launch(sdk::FacebookSdk::InitOutcome::Fails);
    hub.CustomEvent("kept", {}, AnalyticsType::Facebook, false);
    engine.StepFrames(60);
    EXPECT_TRUE(log.Contains(Level::Warning, "Failed to Initialize the Facebook SDK"));
    EXPECT_FALSE(facebookManager->IsInitialized().Value());
    EXPECT_THAT(Received(), IsEmpty());
    // A failed start does not empty the queue; the event stays in case the SDK becomes ready.
    EXPECT_EQ(facebookAnalytics->AwaitingAnalyticsEvents().size(), 1u);
}

TEST_F(AnalyticsManagersTest, DisabledEmptiesTheQueueAndDropsEventsUntilAnotherStatus)
{
    Launch();
    hub.CustomEvent("queued", {}, AnalyticsType::Facebook, false);
    // Facebook has not initialised yet, so "queued" is still waiting when sharing is turned off.
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_THAT(facebookAnalytics->AwaitingAnalyticsEvents(), IsEmpty());
    hub.CustomEvent("dropped", {}, AnalyticsType::Default, false);
    ASSERT_TRUE(engine.StepUntil([&] { return facebookManager->IsInitialized().Value(); }, 60));
    // Initialising later must bring back neither the event removed from the queue nor the one
    // dropped on arrival.
    EXPECT_THAT(Received(), IsEmpty());
    EXPECT_THAT(appMetrica.Calls().Calls(), Contains("SetStatisticsSending false"));
    EXPECT_TRUE(appsFlyer.IsAnonymized());

    // Awaiting is enough to let events through again; the status need not be an explicit consent.
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Awaiting);
    hub.CustomEvent("flows", {}, AnalyticsType::All, false);
    EXPECT_THAT(Received(), ElementsAre("amplitude flows", "appmetrica flows", "appsflyer flows", "facebook flows"));
    // An anonymised user is never told otherwise.
    EXPECT_TRUE(appsFlyer.IsAnonymized());
}

TEST_F(AnalyticsManagersTest, AmplitudeSharesNothingButTheVendorIdWhileSharingIsOff)
{
    Launch();
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    // Of the seven switches disableIDFV alone is false, so the vendor id is the one item still
    // shared.
    EXPECT_THAT(amplitude.Calls().Calls(),
        Contains(R"(setTrackingOptions  {"disableCity":true,"disableIPAddress":true,"disableIDFV":false,"disableIDFA":true,)"
                 R"("disableCountry":true,"disableCarrier":true,"disableADID":true})"));
    // Checks the last call made, so session tracking ends up on even with sharing disabled.
    EXPECT_EQ(amplitude.Calls().Calls().back(), "trackSessionEvents  true");
}

TEST(AmplitudeBridgeTest, NoNameAndAnEmptyNameAreTheDefaultClientAndOtherNamesTheirOwn)
{
    Amplitude& none = Amplitude::getInstance();
    // Addresses are compared because the question is whether both calls give the very same client,
    // not an equal one.
    EXPECT_EQ(&Amplitude::getInstance(std::string()), &none);
    EXPECT_EQ(&Amplitude::Instance(), &none);
    Amplitude& named = Amplitude::getInstance(std::string("second"));
    EXPECT_NE(&named, &none);
    // A second request for a name returns the client made by the first.
    EXPECT_EQ(&Amplitude::getInstance(std::string("second")), &named);
}

namespace {

// A service whose SDK goes away after a set number of events, to show what a flush does with
// the events it cannot send.
class FlakyManager : public AnalyticsManager {
public:
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override { return Orvex::Core::Analytics::AnalyticsType::Amplitude; }
    bool IsInitialized() const override { return ready; }
    // The flag is raised before the flush begins, because the flush goes by IsInitialized and
    // stops once that turns false.
    void BecomeReady()
    {
        ready = true;
        OnInitialized();
    }

    bool ready = false;
    int sendsBeforeLoss = 2;
    std::vector<std::string> sent;

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters&) override
    {
        sent.push_back(customEvent);
        // Counts down to exactly zero: from 2 the SDK is lost after the second event, while a
        // negative start never reaches zero and so never loses it.
        if (--sendsBeforeLoss == 0) ready = false;
    }
};

} // namespace

TEST(AnalyticsManagerQueueTest, AFlushPutsWhatItCannotSendBackInOrder)
{
    engine::Engine engine;
    OrvexAdsAnalytics hub;
    engine::DiContainer container;
    OrvexAdsInstaller::BindHub(container, hub);
    container.Start();
    auto* manager = MakeManager<FlakyManager>(container);
    // The manager is not ready yet, so all four wait in its queue.
    for (const char* name : {"a", "b", "c", "d"}) hub.CustomEvent(name, {}, AnalyticsType::Amplitude, false);

    manager->BecomeReady();
    // The count goes 2, 1, 0, so "a" and "b" are sent and the flush stops. "c" and "d" must remain
    // in their order, neither lost nor sent twice.
    EXPECT_THAT(manager->sent, ElementsAre("a", "b"));
    ASSERT_EQ(manager->AwaitingAnalyticsEvents().size(), 2u);
    EXPECT_EQ(manager->AwaitingAnalyticsEvents()[0].Name(), "c");
    EXPECT_EQ(manager->AwaitingAnalyticsEvents()[1].Name(), "d");

    // From -1 the count only moves away from zero, so this second flush can empty the queue.
    manager->sendsBeforeLoss = -1;
    manager->BecomeReady();
    EXPECT_THAT(manager->sent, ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(manager->AwaitingAnalyticsEvents(), IsEmpty());
}
