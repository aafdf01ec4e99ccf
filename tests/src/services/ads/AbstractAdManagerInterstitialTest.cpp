/*
 * Feeds SDK callbacks to a fake ad manager and checks when interstitials are refused, how failed
 * loads are retried, which remote durations are accepted, and how the banner and the data-sharing
 * status behave. Calls to the SDK, the manager's events and the analytics all land in m_journal,
 * so one list shows their relative order. Wait advances the engine's time, and most waits sit just
 * before or exactly on a limit: 30 seconds for the default cooldown, 5 for a reload.
 */
#include "AdManagerFixture.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

#include "engine/log/LogCapture.h"
#include "engine/reactive/FrameTimers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::Log::Level;
using Orvex::Core::Ads::AbstractAdConfig;
using Orvex::Core::Ads::testing::AdManagerFixture;
using Orvex::Core::Ads::testing::FakeAdManager;
using Orvex::Core::Analytics::AnalyticsStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InterstitialTest : public AdManagerFixture {
protected:
    // True when an interstitial could start now; the journal is left as it was.
    bool CanShow()
    {
        const std::size_t before = m_journal.size();
        const bool shown = m_ads->ShowInterstitial("after_result_screen");
        // The probe starts a real interstitial and ends it as a show failure, because a failure
        // starts no cooldown while a close would. Probing therefore does not change the answer of
        // the next probe.
        if (shown) m_ads->InterstitialAdShowFailedEvent("test");
        // Cuts off whatever the probe wrote, including the failure line of a refusal for not being
        // ready.
        m_journal.resize(before);
        return shown;
    }
};

// One way of starting the interstitial cooldown. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct CooldownStart {
    const char* name;
    std::function<void(FakeAdManager&)> start;

    // Found by GoogleTest through the argument's type, so failures show the case name instead of
    // raw bytes.
    friend void PrintTo(const CooldownStart& start, std::ostream* out) { *out << start.name; }
};

// Closing a rewarded video starts the interstitial cooldown too, with or without a reward, so a
// player does not get two ads in a row.
const CooldownStart CooldownStarts[] = {
    {"DismissedInterstitial", [](FakeAdManager& ads) { ads.InterstitialAdClosedEvent(); }},
    {"RewardedClosedWithReward",
        [](FakeAdManager& ads) {
            ads.RewardedVideoAdOpenedEvent();
            ads.RewardedVideoAdRewardedEvent();
            ads.RewardedVideoAdClosedEvent();
        }},
    {"RewardedClosedWithoutReward",
        [](FakeAdManager& ads) {
            ads.RewardedVideoAdOpenedEvent();
            ads.RewardedVideoAdClosedEvent();
        }},
    {"ClearInterstitialTimer", [](FakeAdManager& ads) { ads.ClearInterstitialTimer(); }},
};

class CooldownStartTest : public InterstitialTest, public testing::WithParamInterface<CooldownStart> {};

} // namespace

TEST_P(CooldownStartTest, RefusesInterstitialsForTheFullCooldownFromTheLatestStart)
{
    // A new manager has no cooldown running, so the refusal further down is due to the start under
    // test.
    EXPECT_TRUE(CanShow());
    GetParam().start(*m_ads);
    Wait(20.0f);
    // A second start restarts the count from its full length.
    GetParam().start(*m_ads);
    // With starts at 0 and 20 seconds, this is second 49. The first cooldown would have ended at
    // 30, so a refusal here shows that the second start replaced it; it ends at 50.
    Wait(29.0f);
    // Capturing begins only now, so the message must come from the refusal below.
    LogCapture log;
    EXPECT_FALSE(CanShow());
    EXPECT_TRUE(log.Contains(Level::Info, "Interstitial Cooldown"));
    Wait(1.0f);
    EXPECT_TRUE(CanShow());
}

INSTANTIATE_TEST_SUITE_P(Starts, CooldownStartTest, testing::ValuesIn(CooldownStarts),
    [](const testing::TestParamInfo<CooldownStart>& info) { return std::string(info.param.name); });

TEST_F(InterstitialTest, StartsAndDismissesWithItsAnalyticsAndReloads)
{
    EXPECT_TRUE(m_ads->ShowInterstitial("after_level_failed"));
    m_ads->InterstitialAdClickedEvent();
    m_ads->InterstitialAdClosedEvent();
    // The start is reported before the SDK is asked, while ad_interstitial_show is sent only at
    // the close. The placement given to ShowInterstitial is remembered until then, and the next ad
    // is loaded last.
    EXPECT_THAT(m_journal,
        ElementsAre(R"(analytics ad_interstitial_start {"placement":"after_level_failed"})", "EventInterstitialAdRequested",
            "sdk ShowInterstitial", "EventInterstitialAdClicked",
            R"(analytics ad_interstitial_show {"placement":"after_level_failed"})", "EventInterstitialAdClosed",
            "sdk LoadInterstitial"));
}

TEST_F(InterstitialTest, AShowFailureReportsAndReloadsButStartsNoCooldown)
{
    // An empty placement is left out of the parameters, which is why the start event carries an
    // empty object.
    EXPECT_TRUE(m_ads->ShowInterstitial(""));
    m_ads->InterstitialAdShowFailedEvent("expired");
    EXPECT_THAT(m_journal,
        ElementsAre("analytics ad_interstitial_start {}", "EventInterstitialAdRequested", "sdk ShowInterstitial",
            R"(analytics ad_interstitial_fail {"fail_reason":"expired"})", "EventInterstitialAdShowFailed", "sdk LoadInterstitial"));
    // No time has passed since the failure, so a cooldown started by it would refuse this.
    EXPECT_TRUE(CanShow());
}

TEST_F(InterstitialTest, RefusalsSayWhyAndOnlyNotReadyIsReported)
{
    LogCapture log;
    // The skip switch refuses the show outright and leaves no trace in the journal, only a warning
    // in the log.
    m_ads->SetIsSkipInterstitial(true);
    EXPECT_FALSE(m_ads->ShowInterstitial("after_result_screen"));
    EXPECT_TRUE(log.Contains(Level::Warning, "Interstitial skipped"));

    m_ads->SetIsSkipInterstitial(false);
    m_ads->ClearInterstitialTimer();
    EXPECT_FALSE(m_ads->ShowInterstitial("after_result_screen"));
    // Covers both refusals so far, by the switch and by the cooldown.
    EXPECT_THAT(m_journal, IsEmpty());

    // The cooldown is stopped so that a missing ad is the only reason left for refusing.
    m_ads->StopInterstitialCooldown();
    m_ads->interstitialReady = false;
    EXPECT_FALSE(m_ads->IsInterstitialAvailable());
    EXPECT_FALSE(m_ads->ShowInterstitial("after_result_screen"));
    EXPECT_TRUE(log.Contains(Level::Info, "!IsInterstitialReady()"));
    EXPECT_THAT(m_journal,
        ElementsAre(R"(analytics ad_interstitial_fail {"fail_reason":"Interstitial is not ready","placement":"after_result_screen"})"));
}

TEST_F(InterstitialTest, StoppingTheCooldownAllowsAnInterstitialAtOnce)
{
    m_ads->ClearInterstitialTimer();
    m_ads->StopInterstitialCooldown();
    EXPECT_TRUE(CanShow());
    // The stopped timer must not end a cooldown started after it.
    m_ads->ClearInterstitialTimer();
    Wait(29.0f);
    EXPECT_FALSE(CanShow());
}

TEST_F(InterstitialTest, TheCooldownLengthIsReadAtEachStart)
{
    // Started while the length is still the default 30, so the change to 10 seconds on the next
    // line comes too late for this run: refused at 10, allowed at 30.
    m_ads->ClearInterstitialTimer();
    ASSERT_TRUE(m_config.SetJsonToConfig(AbstractAdConfig::InterstitialTimeoutKey, "10"));
    // The running cooldown keeps the length it started with...
    Wait(10.0f);
    EXPECT_FALSE(CanShow());
    Wait(20.0f);
    EXPECT_TRUE(CanShow());
    // ...and the next one takes the new value, fractions kept.
    ASSERT_TRUE(m_config.SetJsonToConfig(AbstractAdConfig::InterstitialTimeoutKey, "2.5"));
    m_ads->ClearInterstitialTimer();
    // If the fraction were dropped, the cooldown would be 2 seconds and already over at 2.45. It
    // ends at 2.45 + 0.05 = 2.5.
    Wait(2.45f);
    EXPECT_FALSE(CanShow());
    Wait(0.05f);
    EXPECT_TRUE(CanShow());
}

TEST_F(InterstitialTest, AdTimersRunOnRealTimeSoAStoppedGameDoesNotHoldThem)
{
    // With a scale of 0 game time stands still, so timers that counted scaled time would never
    // fire.
    m_engine.Time().SetTimeScale(0.0f);
    m_ads->RewardedVideoAdOpenedEvent();
    m_ads->RewardedVideoAdClosedEvent();
    Wait(0.5f);
    EXPECT_EQ(m_journal.back(), "EventRewardedVideoAdCanceled");
    // Together with the half second of the cancel window this makes 30 seconds since the close,
    // the full cooldown.
    Wait(29.5f);
    EXPECT_TRUE(CanShow());
}

TEST_F(InterstitialTest, LoadFailuresReloadFiveSecondsApartUpToTheLimit)
{
    m_ads->InterstitialAdLoadFailedEvent();
    // The reload is due at 5 seconds, so nothing may be journalled at 4.95.
    Wait(4.95f);
    EXPECT_THAT(m_journal, IsEmpty());
    Wait(0.05f);
    EXPECT_THAT(m_journal, ElementsAre("sdk LoadInterstitial"));

    // 99 more failures, each reloaded: 100 reloads in all.
    for (int failure = 2; failure <= 100; ++failure) {
        // Each failure is given its full 5 seconds, so its reload has run before the next failure
        // is reported.
        m_ads->InterstitialAdLoadFailedEvent();
        Wait(5.0f);
    }
    EXPECT_EQ(m_journal.size(), 100u);

    LogCapture log;
    // This is failure 101 in a row. It schedules no timer, which the empty pending count confirms.
    m_ads->InterstitialAdLoadFailedEvent();
    EXPECT_TRUE(log.Contains(Level::Warning, "Max interstitial reload attempts reached"));
    EXPECT_EQ(engine::FrameTimers::Of(m_engine).PendingCount(), 0u);

    // A load that succeeds through another request starts the count again.
    m_ads->InterstitialAdReadyEvent();
    m_ads->InterstitialAdLoadFailedEvent();
    Wait(5.0f);
    EXPECT_EQ(m_journal.size(), 101u);
}

// A remote value that must not be accepted as a duration, given as the raw text that would arrive.
struct RefusedDuration {
    const char* name;
    const char* text;

    friend void PrintTo(const RefusedDuration& refused, std::ostream* out) { *out << refused.name; }
};

// The accepted range is 0 to 3600 seconds, so -1 and 3600.5 lie just outside it. NaN needs its own
// case because it compares false against both limits.
const RefusedDuration RefusedDurations[] = {
    {"NotANumber", "NaN"},
    {"Infinite", "Infinity"},
    {"Negative", "-1"},
    {"OverAnHour", "3600.5"},
    {"FarTooLong", "1e30"},
    {"NotANumberAtAll", "soon"},
};

class RefusedDurationTest : public InterstitialTest, public testing::WithParamInterface<RefusedDuration> {};

TEST_P(RefusedDurationTest, FailsToParseAndTheCooldownKeepsThePreviousValue)
{
    // 12 differs from the default of 30, so a refused value that fell back to the default would be
    // noticed below.
    ASSERT_TRUE(m_config.SetJsonToConfig(AbstractAdConfig::InterstitialTimeoutKey, "12"));
    for (const std::string_view key :
        {AbstractAdConfig::InterstitialTimeoutKey, AbstractAdConfig::AdsInterLoadTimeoutKey, AbstractAdConfig::AdsBannerLoadTimeoutKey})
        EXPECT_FALSE(m_config.SetJsonToConfig(key, GetParam().text));
    EXPECT_EQ(m_config.InterstitialTimeout(), 12.0f);
    // These two were never set, so they still hold their default of 10.
    EXPECT_EQ(m_config.AdsInterLoadTimeout(), 10.0f);
    EXPECT_EQ(m_config.AdsBannerLoadTimeout(), 10.0f);

    m_ads->ClearInterstitialTimer();
    // The cooldown really uses the kept value: still refused at 11.9 seconds, allowed at 12.
    Wait(11.9f);
    EXPECT_FALSE(CanShow());
    Wait(0.1f);
    EXPECT_TRUE(CanShow());
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedDurationTest, testing::ValuesIn(RefusedDurations),
    [](const testing::TestParamInfo<RefusedDuration>& info) { return std::string(info.param.name); });

TEST(AbstractAdConfigTest, DefaultsAndTheRemoteDurationsInFieldOrder)
{
    Orvex::Core::Ads::testing::TestAdConfig config;
    EXPECT_EQ(config.InterstitialTimeout(), 30.0f);
    EXPECT_EQ(config.InterstitialReloadTimeoutSec(), 5);
    EXPECT_EQ(config.IntersitialReloadMaxAttempts(), 100);
    EXPECT_FALSE(config.EnableBannerOnStart());
    EXPECT_EQ(config.BannerPosition(), Orvex::Core::Ads::BannerPosition::Bottom);

    std::vector<std::string> keys;
    for (const auto& binding : config.RemoteFields().All()) keys.push_back(binding.attribute->Name());
    // The order of the fields is part of the check, not just their presence.
    EXPECT_THAT(keys, ElementsAre("interstitial_timeout", "ads_inter_load_timeout", "ads_banner_load_timeout"));

    // Both ends of the range are themselves valid: 0 and 3600 are accepted, whereas 3600.5 is
    // refused above.
    EXPECT_TRUE(config.SetJsonToConfig("ads_inter_load_timeout", "0"));
    EXPECT_TRUE(config.SetJsonToConfig("ads_banner_load_timeout", "3600"));
    EXPECT_EQ(config.AdsInterLoadTimeout(), 0.0f);
    EXPECT_EQ(config.AdsBannerLoadTimeout(), 3600.0f);
}

TEST_F(AdManagerFixture, TheBannerLoadsFirstThenShows)
{
    // With no banner loaded, DisplayBanner only asks for a load. The failure leaves it unloaded,
    // so the second call loads again, and only the third, after the loaded event, reports and
    // shows it. The loaded event shows nothing by itself.
    m_ads->DisplayBanner();
    m_ads->BannerAdLoadFailedEvent("no fill");
    m_ads->DisplayBanner();
    m_ads->BannerAdLoadedEvent();
    m_ads->DisplayBanner();
    m_ads->BannerAdClickedEvent();
    m_ads->HideBanner();
    EXPECT_THAT(m_journal,
        ElementsAre("sdk LoadBanner", R"(analytics ad_banner_fail {"fail_reason":"no fill"})", "sdk LoadBanner",
            "analytics ad_banner_show {}", "sdk ShowBanner", "EventBannerAdClicked", "sdk HideBanner"));
}

TEST_F(AdManagerFixture, ClicksAndAvailabilityArePassedOn)
{
    m_ads->RewardedVideoAvailabilityChangedEvent(false);
    m_ads->RewardedVideoAvailabilityChangedEvent(true);
    m_ads->RewardedVideoAdClickedEvent();
    m_ads->rewardedReady = false;
    EXPECT_FALSE(m_ads->IsRewardedVideoAvailable());
    EXPECT_THAT(m_journal,
        ElementsAre("EventRewardedVideoAvailabilityChanged false", "EventRewardedVideoAvailabilityChanged true",
            "EventRewardedVideoAdClicked"));
}

TEST_F(AdManagerFixture, DataSharingIsOnUnlessTheUserDisablesIt)
{
    EXPECT_EQ(m_ads->SendStatus(), AnalyticsStatus::Enabled);
    m_ads->OnShareAdsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_FALSE(m_ads->IsShareAdsData());
    // Awaiting counts as sharing; of the three statuses, only Disabled turns it off.
    m_ads->OnShareAdsDataValueSet(AnalyticsStatus::Awaiting);
    EXPECT_TRUE(m_ads->IsShareAdsData());
}

TEST_F(AdManagerFixture, AStatusBoundForAdsIsTakenAtInjection)
{
    AnalyticsStatus disabled = AnalyticsStatus::Disabled;
    m_container.Bind<AnalyticsStatus>().FromInstance(&disabled).WithId("Ads");
    // The fixture's own manager existed before this binding, so a second one is created to receive
    // the status.
    const auto ads = m_container.Instantiate<FakeAdManager>();
    EXPECT_EQ(ads->SendStatus(), AnalyticsStatus::Disabled);
}

TEST_F(AdManagerFixture, AManagerGoneBeforeItsTimersLeavesNothingToCallBack)
{
    auto ads = m_container.Instantiate<FakeAdManager>();
    ads->InterstitialAdLoadFailedEvent();
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdClosedEvent();
    // The three are the reload after the failed load, the cooldown started by the close, and the
    // cancel window for the missing reward.
    EXPECT_EQ(engine::FrameTimers::Of(m_engine).PendingCount(), 3u);
    ads.reset();
    EXPECT_EQ(engine::FrameTimers::Of(m_engine).PendingCount(), 0u);
    // Longer than the longest of the three timers, 30 seconds, so one left behind would call into
    // the destroyed manager here.
    Wait(40.0f);
}
