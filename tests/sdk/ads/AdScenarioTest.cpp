/*
 * Checks that a scripted ad scenario is parsed from JSON and that MoPubSdk then plays it back. The
 * parser tests cover defaults, the mapping of members and the refusal of bad input. The SDK tests
 * build a scenario in code, subscribe to the events, initialize the SDK and only then request ads,
 * stepping the engine by hand so that delays and expiries run out in simulated frames.
 */
#include "sdk/ads/AdScenario.h"
#include "sdk/ads/MoPubSdk.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using sdk::AdOutcome;
using sdk::AdScenario;
using testing::ElementsAre;

namespace {

TEST(AdScenarioTest, ReadsEachFormatsScriptAndKeepsDefaultsForWhatIsLeftOut)
{
    const auto scenario = AdScenario::Parse(nlohmann::json::parse(R"({
        "network": "offline",
        "rewarded": {"loads": [{"delay": 2, "expire": 30}, {"error": "No fill"}],
                     "shows": [{"outcome": "reward_after_close", "watch": 5, "rewardDelay": 0.6}, {"error": "broken"}]},
        "impression": {"currency": "USD"}})"),
        "test");
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(scenario);
    EXPECT_FALSE(scenario->online);
    EXPECT_EQ(scenario->rewarded.loads[0].expire, 30.0f);
    EXPECT_EQ(scenario->rewarded.loads[1].error, "No fill");
    EXPECT_EQ(scenario->rewarded.shows[0].outcome, AdOutcome::RewardAfterClose);
    // A show that carries only an error takes the outcome FailToPlay without naming one.
    EXPECT_EQ(scenario->rewarded.shows[1].outcome, AdOutcome::FailToPlay);
    // The script has no interstitial section, yet the format still gets one default load.
    EXPECT_EQ(scenario->interstitial.loads.size(), 1u);
    EXPECT_EQ(scenario->impressionJson, R"({"currency":"USD"})");
}

TEST(AdScenarioTest, AMalformedScenarioIsRefusedWithItsPlace)
{
    // In turn: a root that is no object, an unknown network word, an empty load list, an unknown
    // outcome and a delay that is not a number.
    for (const char* text : {R"([])", R"({"network": "sometimes"})", R"({"rewarded": {"loads": []}})",
             R"({"interstitial": {"shows": [{"outcome": "maybe"}]}})", R"({"banner": {"loads": [{"delay": "soon"}]}})"}) {
        // A fresh capture for each text, so an error logged for an earlier one cannot satisfy this
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(AdScenario::Parse(nlohmann::json::parse(text), "scenario.json")) << text;
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Ad scenario scenario.json")) << text;
    }
}

// Each request takes the next load of its format; the last one stands for the rest.
TEST(MoPubSdkTest, LoadsFollowTheScriptInOrderAndExpire)
{
    engine::Engine engine;
    AdScenario scenario;
    scenario.initializeDelay = 0.0f;
    // The fields are delay, error and expiry: the first load fails, the second succeeds and
    // expires after 0.5.
    scenario.interstitial.loads = {{0.1f, "No fill", {}}, {0.1f, {}, 0.5f}};
    sdk::MoPubSdk ads(scenario);
    std::vector<std::string> heard;
    ads.OnInterstitialFailedEvent.Add([&](const std::string&, const std::string& error) { heard.push_back("failed " + error); });
    ads.OnInterstitialLoadedEvent.Add([&](const std::string&) { heard.push_back("loaded"); });
    ads.OnInterstitialExpiredEvent.Add([&](const std::string&) { heard.push_back("expired"); });
    ads.InitializeSdk({});
    engine.StepFrames(2);
    // Three requests meet two scripted loads, so the third repeats the second. The 60 frames have
    // to outlast the delay and the expiry, 0.1 + 0.5, or "expired" would not be heard before the
    // next "loaded".
    for (int request = 0; request < 3; ++request) {
        ads.RequestInterstitialAd("unit");
        engine.StepFrames(60);
    }
    EXPECT_THAT(heard, ElementsAre("failed No fill", "loaded", "expired", "loaded", "expired"));
    EXPECT_EQ(ads.CountCalls("RequestInterstitialAd"), 3);
}

TEST(MoPubSdkTest, OfflineEveryLoadFails)
{
    engine::Engine engine;
    // Reachability is device state outside this test's objects, so it is put back at the end for
    // the tests that follow.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    AdScenario scenario;
    scenario.initializeDelay = 0.0f;
    sdk::MoPubSdk ads(scenario);
    std::string error;
    ads.OnRewardedVideoFailedEvent.Add([&](const std::string&, const std::string& text) { error = text; });
    ads.InitializeSdk({});
    engine.StepFrames(2);
    ads.RequestRewardedVideo("unit");
    engine.StepFrames(120);
    EXPECT_EQ(error, "No connection");
    EXPECT_FALSE(ads.HasRewardedVideo("unit"));
    engine::Device::Reset();
}

} // namespace
