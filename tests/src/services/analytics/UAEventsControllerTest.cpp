/*
 * Checks which milestone events the UA controller sends as launches, resumes, finished levels and
 * watched ads add up. The fixture owns a settable clock and an in-memory store, and each launch
 * builds a new container over that store, so progress passes between launches only through the
 * JSON kept under "AnalyticsData". A table of rows plays sequences of steps against the clock and
 * compares the events of each step. Separate tests cover the stored text, the install referrer, an
 * unreadable record and the ad count.
 */
#include "services/ads/AdEvents.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/UAEventsController.h"

#include "services/referrer/InstallReffererBridge.h"

#include "framework/storage/Storage.h"

#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/referrer/InstallReferrerNative.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

using namespace Orvex::Core::Analytics;
using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Notes each event with its mask: the milestones are about what is sent where, not how.
class RecordingAnalytics : public IAnalytics {
public:
    // Returns a real collection, so what the controller adds can be run by the test; nothing in
    // this class runs it on its own.
    Orvex::Core::Analytics::ParametersFiller& ParametersFiller() override { return m_fillers; }
    // Gives "name key=value", followed by the mask as a number in brackets unless it is UA. Plain
    // "day_1_session" therefore also asserts the UA mask, while "bi_install ... (19)" went out
    // with another one. The flag for default parameters is not recorded.
    void CustomEvent(std::string_view eventName, const AnalyticsParameters& parameters, AnalyticsType analyticsType, bool) override
    {
        std::string text(eventName);
        for (const auto& [key, value] : parameters) text += " " + key + "=" + ToText(value);
        if (analyticsType != AnalyticsType::UA) text += " (" + std::to_string(static_cast<int>(analyticsType)) + ")";
        events.push_back(text);
    }
    // Forwards to the other overload, so an expectation does not depend on which form the
    // controller uses.
    void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams) override
    {
        CustomEvent(analyticsEvent.Name(), analyticsEvent.Parameters(), analyticsType, trackDefaultParams);
    }
    void OnShareAnalyticsDataValueSet(AnalyticsStatus) override {}

    std::vector<std::string> events;

private:
    Orvex::Core::Analytics::ParametersFiller m_fillers;
};

// Only the events of an ad service, raised by the test.
class AdEventsOnly : public Orvex::Core::Ads::AdEvents {
public:
    // These overrides only make the class concrete: the queries answer false, and the commands
    // return without calling back. The events that the tests raise come from the base class.
    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() const override { return false; }
    void TryShowRewardedVideo(Orvex::Core::Ads::AdCallback, Orvex::Core::Ads::AdCallback, Orvex::Core::Ads::AdCallback,
        Orvex::Core::Ads::AdErrorCallback, std::string_view) override {}
    bool ShowInterstitial(std::string_view) override { return false; }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(AnalyticsStatus) override {}
};

// The first launch of every row: 21:00 UTC, which is midnight on a clock three hours ahead.
const sys_seconds FirstLaunch = sys_days(2026y / March / 1) + 21h;
// With this offset the first local day ends exactly 24 hours after the first launch. At 23h59 the
// UTC date has already changed while the local one has not, so a controller that counted UTC days
// would fail the rows.
constexpr minutes LocalOffset = 3h;

// Launch stands for a new process, Resume for a pause and return within the running one, and Level
// for a report through ILevelCompleteListener.
enum class Kind { Launch, Resume, Level };

// Times are offsets from the first launch, not from the step before. The expected list holds the
// events of this step alone, and level is read only for Level steps.
struct Step {
    Kind kind;
    seconds after; // since the first launch
    int level = 0;
    std::vector<std::string> expected;
};

// A row with storedBefore starts from that JSON record; with null the store is empty and the first
// Launch counts as the install.
struct Row {
    const char* name;
    std::vector<Step> steps;
    const char* storedBefore = nullptr;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

const std::vector<std::string> FirstLaunchEvents{
    "bi_install appsflyer_device_id=1700000000000-1234567890123456789 (19)", "sessions_start_1", "day_1_session"};

// Session milestones appear at launches 1, 3 and 5, so a second launch sends none. In
// FourLaunchesWithOneLogged the stored count of 4 becomes 5 with only 1 logged, and both 3 and 5
// are caught up at once; its last launch falls on the same local day, so no day event joins them.
// Reaching level 15 likewise sends the passed marks 3, 7 and 14, and a repeat sends nothing. The
// last row lands on the same day and month, so the year has to be compared too.
const Row Rows[] = {
    {"FirstLaunch", {{Kind::Launch, 0s, 0, FirstLaunchEvents}}},
    {"SameLocalDay", {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Launch, 2h, 0, {}}}},
    {"NextLocalDay", {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Launch, 24h, 0, {"day_1_session", "day_1_retention"}}}},
    {"AtLaunch23h59ThenAt24h",
        {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Launch, 23h + 59min, 0, {}},
            {Kind::Launch, 24h, 0, {"sessions_start_3", "day_1_session", "day_1_retention"}}}},
    {"AtResume23h59ThenAt24hOnce",
        {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Resume, 23h + 59min, 0, {}}, {Kind::Resume, 24h, 0, {"day_1_retention"}},
            {Kind::Resume, 25h, 0, {}}}},
    {"FourLaunchesWithOneLogged", {{Kind::Launch, 0s, 0, {"sessions_start_3", "sessions_start_5"}}},
        R"({"m_firstLaunch": "2026-03-01T21:00:00Z", "m_lastLaunch": "2026-03-02T00:00:00+03:00", "m_loggedSession": 1, "m_sessionsCount": 4})"},
    {"Level2ThenLevel15",
        {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Level, 1h, 2, {"level_1_finished"}},
            {Kind::Level, 2h, 15, {"level_3_finished", "level_7_finished", "level_14_finished"}}, {Kind::Level, 3h, 15, {}}}},
    {"TheSameDayAYearLater",
        {{Kind::Launch, 0s, 0, FirstLaunchEvents}, {Kind::Launch, days(365), 0, {"day_1_session", "day_1_retention"}}}},
};

// The TEST_F tests share this fixture but have no row, so they must not call GetParam().
class UAEventsControllerTest : public ::testing::TestWithParam<Row> {
protected:
    UAEventsControllerTest()
    {
        engine.WallClock().SetLocalOffset(LocalOffset);
        engine.WallClock().SetUtcNow(FirstLaunch);
    }

    // A new process: a new controller over the same store.
    std::unique_ptr<engine::DiContainer> Launch(RecordingAnalytics& analytics)
    {
        // Everything bound by pointer here has to outlive the container: the fixture owns most of
        // it, and the caller owns analytics. Start() creates the controller because of NonLazy,
        // but the launch is counted only when the test calls Init().
        auto container = std::make_unique<engine::DiContainer>();
        container->Bind<engine::IKeyValueStore>().FromInstance(&store);
        container->Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        container->Bind<IAnalytics>().FromInstance(&analytics);
        container->Bind<Orvex::Core::Ads::IAds>().FromInstance(&ads);
        container->Bind<sdk::AppsFlyerSdk>().FromInstance(&appsFlyer);
        container->Bind<sdk::InstallReferrerNative>().FromInstance(&referrer);
        // One cached instance answers to all its types, so a level reported through
        // ILevelCompleteListener reaches the controller whose Init() has run.
        container->BindInterfacesAndSelfTo<UAEventsController, ILevelCompleteListener>().AsCached().NonLazy();
        container->Start();
        return container;
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    AdEventsOnly ads;
    sdk::AppsFlyerSdk appsFlyer;
    sdk::InstallReferrerNative referrer;
};

} // namespace

TEST_P(UAEventsControllerTest, MilestonesFollowTheLocalCalendarAndTheFirstLaunch)
{
    const Row& row = GetParam();
    if (row.storedBefore) store.SetString("AnalyticsData", row.storedBefore);
    RecordingAnalytics analytics;
    std::unique_ptr<engine::DiContainer> container;
    for (const Step& step : row.steps) {
        engine.WallClock().SetUtcNow(FirstLaunch + step.after);
        analytics.events.clear();
        if (step.kind == Kind::Launch) {
            // The old process has to end first. Assigning the result of Launch directly would
            // build the new controller while the old one was still alive and listening to the same
            // ads.
            container.reset();
            engine.Scenes().DestroyAll();
            container = Launch(analytics);
            container->Resolve<UAEventsController>()->Init();
            engine.Step(); // the pause listener starts
        } else if (step.kind == Kind::Resume) {
            // Both calls happen at the same clock time: the pause is only there so that the second
            // call is a real return to the game.
            engine.SetPaused(true);
            engine.SetPaused(false);
        } else {
            container->Resolve<ILevelCompleteListener>()->OnLevelComplete(step.level);
        }
        // The offset tells the steps of a row apart in a failure: 23h59 shows as 86340 s.
        EXPECT_THAT(analytics.events, ElementsAreArray(step.expected)) << "at " << step.after.count() << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UAEventsControllerTest, ::testing::ValuesIn(Rows),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The record is compared as exact text, so key order and indentation count as part of the format.
// Both times are the same instant, the first launch written in UTC and the last one with the local
// offset. It is already in the store when Init() returns, without an engine step.
TEST_F(UAEventsControllerTest, TheFirstLaunchStoresTheRecordWithBothZones)
{
    RecordingAnalytics analytics;
    auto container = Launch(analytics);
    auto* controller = container->Resolve<UAEventsController>();
    controller->Init();

    EXPECT_EQ(store.GetString("AnalyticsData"), R"({
  "m_firstLaunch": "2026-03-01T21:00:00Z",
  "m_lastLaunch": "2026-03-02T00:00:00+03:00",
  "m_loggedSession": 1,
  "m_sessionsCount": 1,
  "m_loggedSet": 0,
  "m_watchedAdsCount": 0,
  "m_loggedWatchedAds": 0,
  "m_dayOneEventSended": false,
  "m_dayOneLongSessionSended": false,
  "m_dayTwoLongSessionSended": false,
  "m_dayThreeLongSessionSended": false,
  "m_wasDay1Retention": false
})");
    // Every event that asks for default parameters carries the launch count.
    AnalyticsParameters defaults;
    // The recording double does not run fillers, so the test does it by hand to see what the
    // controller registered.
    analytics.ParametersFiller().Fill(defaults);
    EXPECT_EQ(defaults, (AnalyticsParameters{{"session_id", std::int32_t{1}}}));
}

// Init() alone yields just the usual first events, with the answer still outstanding. It arrives
// during the 30 frames and must give exactly one bi_install_aso, with the answer's JSON passed on
// unparsed.
TEST_F(UAEventsControllerTest, TheInstallReferrerAnswerIsSentToAmplitudeOnceWithTheDeviceId)
{
    RecordingAnalytics analytics;
    auto container = Launch(analytics);
    auto* bridge = engine::SceneObject::Create("Bridge")->AddComponent<Orvex::Core::Referrer::InstallReffererBridge>();
    container->Inject(*bridge);
    engine.Step();
    referrer.SetAnswer(R"({"install_referrer":"utm_source=store"})");
    container->Resolve<UAEventsController>()->Init();
    EXPECT_EQ(analytics.events, FirstLaunchEvents);

    analytics.events.clear();
    engine.StepFrames(30);
    EXPECT_THAT(analytics.events, ElementsAre(R"(bi_install_aso appsflyer_device_id=1700000000000-1234567890123456789 )"
                                              R"(store_ad_json={"install_referrer":"utm_source=store"} (16))"));
    // Removes the bridge while the container and the analytics double still exist, as both are
    // locals that die right after this line.
    engine.Scenes().DestroyAll();
}

// A broken record differs from a missing one: the counts restart, hence sessions_start_1, but
// bi_install is not repeated. The clock is moved 30 days on to show that the new record takes the
// current time, 31 March, as its first launch.
TEST_F(UAEventsControllerTest, AnUnreadableRecordIsKeptAsideAndStartsOverWithoutAnotherInstall)
{
    store.SetString("AnalyticsData", "{broken");
    engine.WallClock().SetUtcNow(FirstLaunch + days(30));
    engine::LogCapture log;
    RecordingAnalytics analytics;
    auto container = Launch(analytics);
    container->Resolve<UAEventsController>()->Init();

    EXPECT_EQ(store.GetString("AnalyticsData.corrupt"), "{broken");
    EXPECT_THAT(analytics.events, ElementsAre("sessions_start_1", "day_1_session"));
    EXPECT_THAT(store.GetString("AnalyticsData"), HasSubstr(R"("m_firstLaunch": "2026-03-31T21:00:00Z")"));
}

// The running total is 9 after the first loop, 10 with the reward, 29 after the second loop and 30
// with the last closing. Events appear only at 10 and 30, whichever kind of ad gets there.
TEST_F(UAEventsControllerTest, ClosedInterstitialsAndGrantedRewardsCountTogetherOncePerThreshold)
{
    RecordingAnalytics analytics;
    auto container = Launch(analytics);
    container->Resolve<UAEventsController>()->Init();
    analytics.events.clear();
    for (int i = 0; i < 9; ++i) ads.EventInterstitialAdClosed().Raise();
    ads.EventRewardedVideoAdClicked().Raise(); // a click is not a watched ad
    EXPECT_THAT(analytics.events, IsEmpty());
    ads.EventRewardedVideoAdRewarded().Raise();
    for (int i = 0; i < 19; ++i) ads.EventInterstitialAdClosed().Raise();
    EXPECT_THAT(analytics.events, ElementsAre("ad_performed_inter_10"));
    ads.EventInterstitialAdClosed().Raise();
    EXPECT_THAT(analytics.events, ElementsAre("ad_performed_inter_10", "ad_performed_inter_30"));
    EXPECT_THAT(store.GetString("AnalyticsData"), HasSubstr(R"("m_watchedAdsCount": 30)"));

    // Torn down with the container: no more counting.
    container.reset();
    ads.EventInterstitialAdClosed().Raise();
    EXPECT_EQ(analytics.events.size(), 2u);
}
