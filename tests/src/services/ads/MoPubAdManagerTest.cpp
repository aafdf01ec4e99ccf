/*
 * Drives the mediated ad manager against a scripted SDK and checks what it asks of that SDK and
 * what it reports to callers and analytics. A test sets the scenario, and the geo address or
 * stored units if it needs them, before Start builds the container; then it starts the SDK and
 * lets frame time pass. Results are read from two places: the SDK's list of calls, and the
 * fixture's journal, where callbacks, events and analytics share one order. Expected times are
 * sums of the scripted delays, such as the 0.1 s load that Instant gives each format.
 */
#include "MoPubFixture.h"

#include "services/ads/CustomMediatedNetwork.h"
#include "services/ads/CustomNetworkExtension.h"

#include "tests/support/LoopbackServer.h"

#include "engine/core/BuildInfo.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

using Orvex::Core::Ads::CustomNetworkExtension;
using Orvex::Core::Ads::MoPubAdManager;
using Orvex::Core::Ads::testing::MoPubFixture;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing_support::LoopbackServer;
using testing_support::StepWithNetwork;

namespace {

class MoPubAdManagerTest : public MoPubFixture {
protected:
    // The name may stand alone, which counts requests for whichever unit, or carry its argument,
    // as in RequestRewardedVideo(reward-unit).
    int Calls(std::string_view name) const { return m_sdk.CountCalls(name); }
};

struct GeoCase {
    const char* name;
    const char* body;
    int status;
    bool sdkStarts;

    // Lets a failed case be printed by its name instead of as raw bytes.
    friend void PrintTo(const GeoCase& geoCase, std::ostream* out) { *out << geoCase.name; }
};

class ChinaRuleTest : public MoPubAdManagerTest, public testing::WithParamInterface<GeoCase> {};

TEST_P(ChinaRuleTest, OnlyTheCountryCodeCNKeepsTheSdkFromStarting)
{
    LoopbackServer server;
    server.Answer(GetParam().body, GetParam().status);
    // Set before Start, which binds this object for the geo service.
    m_geoConfig = Orvex::Core::Privacy::IpApiConfig(server.Url(), 3, 0);
    Start();
    bool answered = false;
    // The answer has to be in before the SDK is started, since the country decides whether it may
    // start. The callback also runs for the 503 case, so a failed lookup ends the wait too.
    m_container.Resolve<Orvex::Core::Privacy::IpApiService>()->GeoDataRequest([&](const auto&) { answered = true; });
    ASSERT_TRUE(StepWithNetwork(m_engine, [&] { return answered; }));

    m_sdk.SetScenario(Instant());
    StartSdk();
    // A lookup that fails counts as not China, and the match is case-sensitive: "CN" gives 0
    // calls, "cn" and the 503 answer give 1.
    EXPECT_EQ(Calls("InitializeSdk"), GetParam().sdkStarts ? 1 : 0);
    EXPECT_EQ(m_ads->IsRewardedVideoAvailable(), GetParam().sdkStarts);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChinaRuleTest,
    testing::Values(GeoCase{"China", R"({"country":"CN"})", 200, false}, GeoCase{"LowerCaseCn", R"({"country":"cn"})", 200, true},
        GeoCase{"NoAnswer", "", 503, true}),
    [](const testing::TestParamInfo<GeoCase>& info) { return std::string(info.param.name); });

TEST_F(MoPubAdManagerTest, TheSdkStartsWithTheTwelveNetworksInOrderAndTheRewardedUnit)
{
    m_sdk.SetScenario(Instant());
    Start();
    StartSdk();
    const sdk::SdkConfiguration& started = m_sdk.Configuration();
    EXPECT_EQ(started.adUnitId, "reward-unit");
    EXPECT_EQ(started.logLevel, sdk::SdkConfiguration::LogLevel::None);
    EXPECT_TRUE(started.allowLegitimateInterest);
    std::vector<std::string> names;
    for (const auto& network : started.mediatedNetworks) names.push_back(network.name);
    // The fixture gives ids for AdColony and Vungle only, yet the list has all twelve: a network
    // without ids is not left out.
    EXPECT_THAT(names, ElementsAre("AdColony", "AppLovin", "Chartboost", "Fyber", "InMobi", "IronSource", "Mintegral", "Pangle", "Tapjoy",
                           "EngineAds", "Verizon", "Vungle"));
    using Pair = std::pair<std::string, std::string>;
    EXPECT_THAT(started.mediatedNetworks.front().networkConfiguration, ElementsAre(Pair{"appId", "colony-app"}, Pair{"allZoneIds", "colony-zones"}));
    // Index 3 is Fyber, counting from AdColony at 0.
    EXPECT_EQ(started.mediatedNetworks[3].adapterConfigurationClassName, "com.mopub.mobileads.FyberAdAdapterConfiguration");
    EXPECT_THAT(started.mediatedNetworks.back().networkConfiguration, ElementsAre(Pair{"appId", "vungle-app"}));
    // The first requests of each format follow the initialised callback.
    EXPECT_EQ(Calls("RequestRewardedVideo(reward-unit)"), 1);
    EXPECT_EQ(Calls("RequestInterstitialAd(inter-unit)"), 1);
    EXPECT_THAT(m_sdk.Calls(), Contains("GrantConsent()"));
}

class InterstitialGapTest : public MoPubAdManagerTest, public testing::WithParamInterface<bool> {};

// The gap runs on the frame clock: setting the device's clock back an hour changes nothing.
TEST_P(InterstitialGapTest, ASecondRequestThreeSecondsAfterTheFirstWaitsSeven)
{
    sdk::AdScenario scenario = Instant();
    // The interstitial stays open for 2.9 s. With the 0.1 s load before it, it closes 3.0 s after
    // its request.
    scenario.interstitial.shows = {{sdk::AdOutcome::RewardBeforeClose, 2.9f, 0.0f, ""}};
    m_sdk.SetScenario(scenario);
    Start();
    m_ads->InitializeMoPub();
    ASSERT_TRUE(m_engine.StepUntil([&] { return Calls("RequestInterstitialAd") == 1; }, 10));
    // Both later times are measured from this moment, the frame in which the first request was
    // seen.
    const double first = m_engine.Time().RealtimeSinceStartup();
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_ads->IsInterstitialAvailable(); }, 60));
    ASSERT_TRUE(m_ads->ShowInterstitial("after_result_screen"));
    // A gap measured on the wall clock would grow by an hour here, and the second request would
    // not come within the steps allowed below.
    if (GetParam()) m_engine.WallClock().SetUtcNow(m_engine.WallClock().UtcNow() - std::chrono::hours(1));
    ASSERT_TRUE(m_engine.StepUntil([&] { return !m_journal.empty() && m_journal.back() == "EventInterstitialAdClosed"; }, 400));
    EXPECT_NEAR(m_engine.Time().RealtimeSinceStartup() - first, 3.0, 0.05);

    ASSERT_TRUE(m_engine.StepUntil([&] { return Calls("RequestInterstitialAd") == 2; }, 1200));
    // The gap runs from request to request: 3 s have gone by at the close, so 7 s remain of the
    // 10.
    EXPECT_NEAR(m_engine.Time().RealtimeSinceStartup() - first, 10.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(DeviceClock, InterstitialGapTest, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "SetBackAnHour" : "Unchanged"; });

TEST_F(MoPubAdManagerTest, OfflineTheFirstCheckAfterAFailedRewardedLoadComesTenSecondsLater)
{
    // Reachability is global too; the fixture's destructor resets it.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    m_sdk.SetScenario(Instant());
    Start();
    m_ads->InitializeMoPub();
    ASSERT_TRUE(m_engine.StepUntil([&] { return !m_sdk.Calls().empty() && Calls("RequestRewardedVideo") == 1; }, 10));
    // The load fails for want of a connection; the network comes back half-way through the wait.
    Wait(0.1f);
    Wait(5.0f);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // With the waits above this makes 10.05 s since the request and 9.95 s since the failed load,
    // just short of ten. The connection's return at about 5 s must not have brought the request
    // forward.
    Wait(4.95f);
    EXPECT_EQ(Calls("RequestRewardedVideo"), 1);
    // Now 10.05 s have passed since the failure, so the second request is due.
    Wait(0.1f);
    EXPECT_EQ(Calls("RequestRewardedVideo"), 2);
}

TEST_F(MoPubAdManagerTest, ABannerThatLoadsAfterHideBannerStaysHiddenUntilTheNextDisplay)
{
    m_sdk.SetScenario(Instant());
    Start();
    StartSdk();
    m_ads->DisplayBanner();
    // Asking twice while the first request is under way must not send another.
    m_ads->DisplayBanner();
    ASSERT_TRUE(m_engine.StepUntil([&] { return Calls("RequestBanner") == 1; }, 10));
    // Comes before the 0.1 s load has ended, so the banner arrives when it is no longer wanted.
    m_ads->HideBanner();
    Wait(0.5f);
    EXPECT_FALSE(m_sdk.IsBannerVisible("banner-unit"));
    EXPECT_EQ(Calls("RequestBanner"), 1);

    // The banner loaded while hidden is shown at once, without a new request.
    m_ads->DisplayBanner();
    EXPECT_TRUE(m_sdk.IsBannerVisible("banner-unit"));
    // Longer than the ten-second waits of the other formats, so a delayed second banner request
    // would be noticed.
    Wait(11.0f);
    EXPECT_EQ(Calls("RequestBanner"), 1);
}

TEST_F(MoPubAdManagerTest, StoredTestUnitsApplyInDeveloperBuildsOnly)
{
    struct Case {
        std::string stored;
        bool useTestUnits;
        std::string chosen;
    };
    // The stored unit wins only when test units are in use: "test-unit" with true gives
    // "test-unit", with false "config-unit".
    for (const Case& choice : {Case{"test-unit", true, "test-unit"}, Case{"test-unit", false, "config-unit"}, Case{"", true, "config-unit"}})
        EXPECT_EQ(MoPubAdManager::ChooseAdUnit(choice.stored, "config-unit", choice.useTestUnits), choice.chosen) << choice.stored;

    m_store.SetString(MoPubAdManager::TestRewardKey, "reward-test");
    m_sdk.SetScenario(Instant());
    Start();
    StartSdk();
    // The expected unit depends on how the tests themselves are built, so each build checks its
    // own half of the rule.
    const char* expected = engine::IsDevelopmentBuild ? "RequestRewardedVideo(reward-test)" : "RequestRewardedVideo(reward-unit)";
    EXPECT_EQ(Calls(expected), 1);
    // Release builds leave the stored unit where it is.
    EXPECT_EQ(m_store.GetString(MoPubAdManager::TestRewardKey), "reward-test");
}

TEST_F(MoPubAdManagerTest, ErrorTextsAreEscapedOutsidePrintableAscii)
{
    EXPECT_EQ(MoPubAdManager::ConvertToUnicodeScring("No fill (code 3)"), "No fill (code 3)");
    // The two bytes C3 A9 are one character, U+00E9, and become one escape. The line feed is ASCII
    // but not printable, so it is escaped as well.
    EXPECT_EQ(MoPubAdManager::ConvertToUnicodeScring("caf\xC3\xA9\nok"), "caf\\u00e9\\u000aok");
    // U+1F600 does not fit into four hex digits, so it is written as the UTF-16 pair d83d, de00.
    EXPECT_EQ(MoPubAdManager::ConvertToUnicodeScring("\xF0\x9F\x98\x80"), "\\ud83d\\ude00");
    // A byte that is not valid UTF-8 becomes the replacement character, and the conversion goes on
    // without failing.
    EXPECT_EQ(MoPubAdManager::ConvertToUnicodeScring("\xFF"), "\\ufffd");
}

TEST_F(MoPubAdManagerTest, AnImpressionReportsItsRecordAndItsRevenue)
{
    sdk::AdScenario scenario = Instant();
    scenario.impressionJson = R"({"publisher_revenue":0.0012,"currency":"USD","adgroup_priority":3})";
    m_sdk.SetScenario(scenario);
    Start();
    StartSdk();
    // Drops the events of the start, leaving those of the show.
    m_journal.clear();
    m_ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "revive");
    Wait(0.1f);
    // The whole record travels as one string, hence the escaped quotes. The revenue event takes
    // just two fields from it: publisher_revenue as value, and currency.
    EXPECT_THAT(m_journal, Contains(R"(analytics ad_impression_show_mopub {"mopub_json":"{\"publisher_revenue\":0.0012,\"currency\":\"USD\",\"adgroup_priority\":3}"})"));
    EXPECT_THAT(m_journal, Contains(R"(analytics mopub_ad_impression {"value":0.0012,"currency":"USD"})"));
}

TEST_F(MoPubAdManagerTest, AnUnreadableImpressionOnlyWarns)
{
    sdk::AdScenario scenario = Instant();
    // This is valid JSON but an array, so parsing succeeds and the manager has to notice that it
    // holds no fields.
    scenario.impressionJson = R"(["not a record"])";
    m_sdk.SetScenario(scenario);
    Start();
    StartSdk();
    engine::LogCapture log;
    m_ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "revive");
    Wait(0.1f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "moPubImpressionData is NULL!"));
    // The text searched for does not occur in "ad_impression_show_mopub", so this rules out the
    // revenue event and says nothing of the raw one.
    EXPECT_THAT(m_journal, Not(Contains(testing::HasSubstr("mopub_ad_impression"))));
}

// Through the SDK: the cancel is reported half a second after the close, and the reward that
// comes 0.6 s after it still reaches the caller, once.
TEST_F(MoPubAdManagerTest, ARewardThatComesAfterTheCancelStillPaysTheCaller)
{
    sdk::AdScenario scenario = Instant();
    // The video closes at 1.0 s, the cancel follows at 1.5 s and the reward at 1.6 s, all well
    // within the 3 s wait.
    scenario.rewarded.shows = {{sdk::AdOutcome::RewardAfterClose, 1.0f, 0.6f, ""}};
    m_sdk.SetScenario(scenario);
    Start();
    StartSdk();
    m_journal.clear();
    TryShowRewarded(*m_ads, "1");
    Wait(3.0f);
    const auto cancel = std::find(m_journal.begin(), m_journal.end(), "EventRewardedVideoAdCanceled");
    const auto paid = std::find(m_journal.begin(), m_journal.end(), "1 onFinishedSuccess");
    // Both entries must exist before their order means anything: a missing one would be end() and
    // could still compare as later.
    ASSERT_NE(cancel, m_journal.end());
    ASSERT_NE(paid, m_journal.end());
    EXPECT_LT(cancel, paid);
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "1 onFinishedSuccess"), 1);
    // The late reward must not report the close a second time.
    EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "1 onClosed"), 1);
}

TEST(CustomNetworkExtensionTest, ProbesSideBySideEachAnswerFromTheirOwnRequest)
{
    engine::Engine engine;
    LoopbackServer up;
    LoopbackServer down;
    down.Answer("down", 503);
    // Empty until the probe has an answer, so "not yet" differs from "no connection". The pointer
    // is shared with the running routine.
    auto first = std::make_shared<std::optional<bool>>();
    auto second = std::make_shared<std::optional<bool>>();
    // Both routines start before either is stepped to its end, so a result kept in common would
    // show up as two equal answers.
    engine.Routines().Start(CustomNetworkExtension::CheckInternetConnectionAsync(up.Url(), first));
    engine.Routines().Start(CustomNetworkExtension::CheckInternetConnectionAsync(down.Url(), second));
    ASSERT_TRUE(StepWithNetwork(engine, [&] { return first->has_value() && second->has_value(); }));
    EXPECT_TRUE(**first);
    // A server that answers with 503 counts as no connection.
    EXPECT_FALSE(**second);
}

} // namespace

namespace {

TEST(CustomMediatedNetworkTest, AdapterNamesFollowTheVendorAndFyberHasNoneOnAndroid)
{
    // The default class name is the vendor's name between a fixed package and a fixed ending.
    EXPECT_EQ(Orvex::Core::Ads::CustomMediatedNetwork("Foo").adapterConfigurationClassName, "com.mopub.mobileads.FooAdapterConfiguration");
    EXPECT_EQ(Orvex::Core::Ads::CustomMediatedNetwork::Yandex().adapterConfigurationClassName,
        "com.mopub.mobileads.YandexMobileAdsMoPubAdapterConfiguration");
    Orvex::Core::Ads::FyberNetworkConfig fyber;
    fyber.applicationIdAndroid = "fyber-android";
    EXPECT_EQ(fyber.AdapterConfigurationClassName(), "");
    // The same object is asked again, so the class name has to be worked out at each call and not
    // stored when the config is made.
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(fyber.AdapterConfigurationClassName(), "IASDKMopubAdapterConfiguration");
    engine::Device::Reset();
}

} // namespace
