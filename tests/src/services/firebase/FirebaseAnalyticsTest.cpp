/*
 * Checks how analytics events get through the start-up of the Firebase SDK: what is queued, in
 * which order it is sent, what is dropped and how parameter values are converted. A test starts a
 * launch over a scripted scenario, feeds events through the analytics hub or straight into a
 * manager, and steps the engine until the manager is ready or the start-up step ends. It then
 * reads the sink, the SDK's call list, the store or the log. Sink, store and log belong to the
 * fixture and outlive a launch, so a test that plays several launches sees the records of them
 * all.
 */
#include "FirebaseFixture.h"

#include "services/firebase/FirebaseManagerCloudMessage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Orvex::Core::Firebase;
using namespace Orvex::Core::Analytics;
using Orvex::Core::Firebase::testing::FirebaseFixture;
using Outcome = sdk::FirebaseScenario::FetchOutcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Keeps the recorded order but takes only the records of the service "firebase": the fixture's
// catch-all manager writes to the same sink and would otherwise add its own copies.
std::vector<std::string> FirebaseEvents(const sdk::RecordingAnalyticsSink& sink)
{
    std::vector<std::string> events;
    for (const auto& record : sink.RecordsOf("firebase")) events.push_back(record.event);
    return events;
}

} // namespace

TEST_F(FirebaseFixture, FirebaseGetsWholeNumbersAsIntegersFractionsAsDoublesAndTheRestAsText)
{
    auto launch = Start(Fetching(Outcome::Failure, 0.0, {}));
    // Readiness does not depend on the fetch: this one fails, and the manager is still ready
    // within ten frames.
    ASSERT_TRUE(engine.StepUntil([&] { return launch->manager->IsReady().Value(); }, 10));
    launch->analytics.hub.CustomEvent(
        "level_end", {{"coins", 120.0}, {"level_number", 5}, {"win", true}, {"nothing", {}}}, AnalyticsType::UA, false);

    const auto records = sink.RecordsOf("firebase");
    ASSERT_EQ(records.size(), 1u);
    // The type decides, not the value: 120.0 is whole but stays a double. A bool becomes the text
    // "True", an empty value the text "NULL", and the keys keep the order they were given in.
    EXPECT_EQ(records[0].parameters.dump(), R"({"coins":120.0,"level_number":5,"win":"True","nothing":"NULL"})");
    EXPECT_TRUE(records[0].parameters.at("coins").is_number_float());
    EXPECT_TRUE(records[0].parameters.at("level_number").is_number_integer());
}

TEST_F(FirebaseFixture, AMilestoneSentBeforeTheSdkIsReadyKeepsItsPlaceInTheQueue)
{
    auto launch = Start(Fetching(Outcome::Failure, 0.0, {}));
    auto& hub = launch->analytics.hub;
    hub.CustomEvent("sessions_start_1", {}, AnalyticsType::UA, false);
    hub.CustomEvent("level_1_finished", {}, AnalyticsType::UA, false);
    // No frame has been stepped yet, so both events must still be waiting.
    EXPECT_THAT(FirebaseEvents(sink), IsEmpty());

    ASSERT_TRUE(engine.StepUntil([&] { return launch->manager->IsReady().Value(); }, 10));
    hub.CustomEvent("after", {}, AnalyticsType::UA, false);
    EXPECT_THAT(FirebaseEvents(sink), ElementsAre("sessions_start_1", "level_1_finished", "after"));
    EXPECT_THAT(launch->firebase.Calls().Calls(), Contains("SetAnalyticsCollectionEnabled true"));
}

TEST_F(FirebaseFixture, AnAnalyticsManagerThatStartsAfterFirebaseIsReadySendsWhatWaited)
{
    auto launch = Start(Fetching(Outcome::Failure, 0.0, {}));
    // Made before Firebase is ready and given an event then, but started only after.
    engine::SceneObject* object = engine::SceneObject::Create("Late");
    // Switched off before the component is added, so that its start waits for SetActive(true)
    // below, while injection and events already reach it.
    object->SetActive(false);
    auto* late = object->AddComponent<FirebaseAnalyticsManager>();
    launch->container.Inject(static_cast<engine::Behaviour&>(*late));
    // Given straight to this manager and not through the hub, so the launch's own manager has no
    // copy and the single "waited" in the sink comes from the late one.
    late->CustomEvent(AnalyticsEvent("waited"), AnalyticsType::Firebase);
    ASSERT_EQ(late->AwaitingAnalyticsEvents().size(), 1u);

    ASSERT_TRUE(engine.StepUntil([&] { return launch->manager->IsReady().Value(); }, 10));
    object->SetActive(true);
    engine.Step();
    EXPECT_THAT(FirebaseEvents(sink), ElementsAre("waited"));
    EXPECT_THAT(late->AwaitingAnalyticsEvents(), IsEmpty());
}

TEST_F(FirebaseFixture, DisabledBeforeTheSdkIsReadyDropsTheQueueAndSwitchesCollectionOff)
{
    auto launch = Start(Fetching(Outcome::Failure, 0.0, {}));
    launch->analytics.hub.CustomEvent("queued", {}, AnalyticsType::Firebase, false);
    // Comes after the event is queued and before the SDK is ready, so it has to act on a queue
    // that is already filled.
    launch->analytics.hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    ASSERT_TRUE(engine.StepUntil([&] { return launch->manager->IsReady().Value(); }, 10));
    EXPECT_THAT(FirebaseEvents(sink), IsEmpty());
    EXPECT_THAT(launch->firebase.Calls().Calls(), Contains("SetAnalyticsCollectionEnabled false"));
}

TEST_F(FirebaseFixture, UnavailableDependenciesKeepFirebaseEventsQueuedAndWaitTheWholeTimeOut)
{
    sdk::FirebaseScenario scenario;
    scenario.dependencyStatus = "UnavailableMissing";
    auto launch = Start(scenario);
    launch->analytics.hub.CustomEvent("queued", {}, AnalyticsType::Firebase, false);
    // The step completes although the dependencies never resolve: it gives up after ten seconds.
    // The event is then neither sent nor lost.
    ASSERT_TRUE(RunWaiter(*launch));
    EXPECT_NEAR(engine.Time().Elapsed(), 10.0, 0.1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_THAT(FirebaseEvents(sink), IsEmpty());
    EXPECT_EQ(launch->analyticsManager->AwaitingAnalyticsEvents().size(), 1u);
}

TEST_F(FirebaseFixture, OneAbSegmentPerSuccessfulFetchWithTheGroupId)
{
    {
        // Each launch has its own block, so it is destroyed before the next one starts; only the
        // fixture's members carry over.
        auto launch = Start(Fetching(Outcome::Success, 0.0, {{"group_id", "group_b"}}));
        ASSERT_TRUE(RunWaiter(*launch));
    }
    {
        auto failed = Start(Fetching(Outcome::Failure, 0.0, {{"group_id", "group_c"}}));
        ASSERT_TRUE(RunWaiter(*failed));
    }
    {
        auto noGroup = Start(Fetching(Outcome::Success, 0.0, {}));
        ASSERT_TRUE(RunWaiter(*noGroup));
    }
    // Filtered by name, as the sink also takes the launches' other events. Only the first launch
    // both fetched successfully and held a group_id, hence one entry.
    std::vector<std::string> segments;
    for (const auto& record : sink.Records())
        if (record.event == "ab_segment") segments.push_back(record.service + " " + record.parameters.dump());
    EXPECT_THAT(segments, ElementsAre(R"(any {"segment_name":"group_b"})"));
}

TEST_F(FirebaseFixture, OnlyThePackageManagerStoresThePushTokenAndNoLogShowsEitherToken)
{
    sdk::FirebaseScenario scenario;
    scenario.installationToken = "secret-installation-token";
    scenario.messagingToken = "push-address";
    {
        auto game = Start(scenario);
        engine.StepFrames(5);
    }
    // Checked before the second launch, because both use the same store and the package's manager
    // will set this key.
    EXPECT_FALSE(store.HasKey(FirebaseManagerCloudMessage::DeviceTokenKey));
    {
        auto package = Start(scenario, {}, true);
        engine.StepFrames(5);
        EXPECT_THAT(package->firebase.Calls().Calls(), Contains("SetLogLevel Error"));
    }
    EXPECT_EQ(store.GetString(FirebaseManagerCloudMessage::DeviceTokenKey), "push-address");
    for (const auto& line : log.Messages(engine::Log::Level::Info)) {
        EXPECT_THAT(line, Not(HasSubstr("secret-installation-token")));
        EXPECT_THAT(line, Not(HasSubstr("push-address")));
    }
    // Proves that the token message was logged at all, so the absence checks above did not pass on
    // an empty log.
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "installation token received"));
}

TEST_F(FirebaseFixture, AnUnreadableCacheIsLoggedAndStartsEmpty)
{
    // Stored before Start, which builds the manager and starts the container.
    store.SetString("firebase_default_config", "{not json");
    auto launch = Start(Fetching(Outcome::Failure, 0.0, {}));
    ASSERT_TRUE(RunWaiter(*launch));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "the cached remote values under 'firebase_default_config' are unreadable"));
    EXPECT_EQ(launch->manager->GetDefaultConfig("spins"), "");
    // The broken text has been replaced by a readable, empty object.
    EXPECT_EQ(store.GetString("firebase_default_config"), "{}");
}
