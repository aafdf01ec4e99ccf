/*
 * Plays scripted rewarded-video sequences against the ad manager and compares the whole journal of
 * callbacks, events and analytics. Each case lists steps, which Run turns into calls on the
 * manager or into passing time. The callbacks of each show are journalled under that show's
 * number, so a line such as "2 onClosed" tells which caller was reached. The single tests at the
 * end cover a show requested from inside a callback, absent callbacks, the skip warning, default
 * parameters and initialisation.
 */
#include "AdManagerFixture.h"

#include "services/analytics/IAnalytics.h"

#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <ostream>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::Log::Level;
using Orvex::Core::Ads::testing::AdManagerFixture;
using testing::ElementsAre;

namespace {

// One thing that happens to the rewarded video: the game asks for one, the SDK reports
// something, or time passes (journalled as "wait <seconds>").
struct Step {
    // Show is the game's request, Opened to Failed are reports from the SDK, and Wait lets time
    // pass.
    enum class Kind { Show, Opened, Rewarded, Closed, Failed, Wait };
    Kind kind;
    // Used by Wait only, as text is by Failed only; the other kinds leave both at their defaults.
    float seconds = 0.0f;
    const char* text = "";
};

Step Show() { return {Step::Kind::Show}; }
Step Opened() { return {Step::Kind::Opened}; }
Step Rewarded() { return {Step::Kind::Rewarded}; }
Step Closed() { return {Step::Kind::Closed}; }
Step Failed(const char* error) { return {Step::Kind::Failed, 0.0f, error}; }
Step Wait(float seconds) { return {Step::Kind::Wait, seconds}; }

// A script and the exact journal it must produce. The ready and skip switches are set before the
// first step and hold for the whole case.
struct RewardedCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    bool ready = true;
    bool skip = false;

    friend void PrintTo(const RewardedCase& rewardedCase, std::ostream* out) { *out << rewardedCase.name; }
};

// What every accepted show of "revive" starts with.
const std::vector<std::string> Started = {
    R"(analytics ad_rewarded_start {"placement":"revive"})",
    "EventRewardedVideoAdRequested",
    "sdk ShowRewardedVideo",
};

// Puts the parts one after another, so a case can place Started wherever a show is accepted, even
// twice.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> joined;
    for (auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Success is reported once both the close and the reward have come, in either order: a reward
// given first waits for the close, and one 0.45 seconds after the close completes it at once. A
// close without a reward is reported as cancelled after 0.5 seconds, so with waits of 0.49 and
// 0.02 the cancel falls in the second. Started has to stay above this table, because globals in
// one file are initialised in the order they are defined.
const RewardedCase RewardedCases[] = {
    {"RewardBeforeClose",
        {Show(), Opened(), Rewarded(), Closed(), Wait(1.0f)},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onFinished", "1 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "1 onFinishedSuccess", "EventRewardedVideoAdRewarded",
                "wait 1"}})},
    {"RewardWithinTheWindowAfterClose",
        {Show(), Opened(), Closed(), Wait(0.45f), Rewarded(), Wait(1.0f)},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed", "wait 0.45", "1 onFinished",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "1 onFinishedSuccess", "EventRewardedVideoAdRewarded",
                "wait 1"}})},
    {"CloseWithoutRewardIsCancelledHalfASecondLater",
        {Show(), Opened(), Closed(), Wait(0.49f), Wait(0.02f), Wait(1.0f)},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed", "wait 0.49", "wait 0.02",
                R"(analytics ad_rewarded_cancel {"placement":"revive"})", "EventRewardedVideoAdCanceled", "wait 1"}})},
    // The cancel is reported, and the late reward still reaches its caller.
    {"RewardPastTheWindowStillReachesItsCaller",
        {Show(), Opened(), Closed(), Wait(0.6f), Rewarded()},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed", "wait 0.6",
                R"(analytics ad_rewarded_cancel {"placement":"revive"})", "EventRewardedVideoAdCanceled", "1 onFinished",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "1 onFinishedSuccess", "EventRewardedVideoAdRewarded"}})},
    // A late reward that comes once a newer show is accepted, before its video opens, is the
    // old video's: it reaches neither caller, and the newer show runs as usual.
    {"LateRewardAfterANewerShowIsAcceptedReachesNoCaller",
        {Show(), Opened(), Closed(), Wait(0.6f), Show(), Rewarded(), Opened(), Rewarded(), Closed()},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed", "wait 0.6",
                R"(analytics ad_rewarded_cancel {"placement":"revive"})", "EventRewardedVideoAdCanceled"},
            Started,
            {"EventRewardedVideoAdStarted", "2 onFinished", "2 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "2 onFinishedSuccess", "EventRewardedVideoAdRewarded"}})},
    {"RepeatedRewardIsIgnored",
        {Show(), Opened(), Rewarded(), Rewarded(), Closed(), Rewarded()},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onFinished", "1 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "1 onFinishedSuccess", "EventRewardedVideoAdRewarded"}})},
    // The close ends the error callback's time: an expiry afterwards is reported to no caller.
    {"ExpiryAfterACloseWithoutRewardCallsNoErrorHandler",
        {Show(), Opened(), Closed(), Failed("expired")},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_fail {"fail_reason":"expired","placement":"revive"})", "EventRewardedVideoAdShowFailed"}})},
    // A close the SDK reports after the failure no longer reaches the failed offer.
    {"ShowFailure",
        {Show(), Failed("network error"), Closed(), Wait(0.6f)},
        Join({Started,
            {R"(analytics ad_rewarded_fail {"fail_reason":"network error","placement":"revive"})", "1 onError network error",
                "EventRewardedVideoAdShowFailed", "EventRewardedVideoAdClosed", "wait 0.6",
                R"(analytics ad_rewarded_cancel {"placement":"revive"})", "EventRewardedVideoAdCanceled"}})},
    {"NotAvailable",
        {Show(), Wait(1.0f)},
        {"1 onError -1", R"(analytics ad_rewarded_fail {"fail_reason":"RewardedVideo is not ready","placement":"revive"})",
            "wait 1"},
        false},
    {"SkipSwitch",
        {Show(), Wait(1.0f)},
        {"1 onFinishedSuccess", "1 onFinished", "1 onClosed", "wait 1"},
        true,
        true},
    // A watched video that expires afterwards must not reach the finished offer's error handler.
    {"ExpiryAfterSuccessCallsNoHandler",
        {Show(), Opened(), Rewarded(), Closed(), Failed("expired")},
        Join({Started,
            {"EventRewardedVideoAdStarted", "1 onFinished", "1 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "1 onFinishedSuccess", "EventRewardedVideoAdRewarded",
                R"(analytics ad_rewarded_fail {"fail_reason":"expired","placement":"revive"})", "EventRewardedVideoAdShowFailed"}})},
    // A second show replaces the first one's callbacks, and the first close's pending cancel
    // does not clear them.
    {"SecondShowInsideTheCancelWindowKeepsItsCallbacks",
        {Show(), Opened(), Closed(), Show(), Wait(0.6f), Opened(), Rewarded(), Closed()},
        Join({Started, {"EventRewardedVideoAdStarted", "1 onClosed", "EventRewardedVideoAdClosed"}, Started,
            {"wait 0.6", R"(analytics ad_rewarded_cancel {"placement":"revive"})", "EventRewardedVideoAdCanceled",
                "EventRewardedVideoAdStarted", "2 onFinished", "2 onClosed", "EventRewardedVideoAdClosed",
                R"(analytics ad_rewarded_show {"placement":"revive"})", "2 onFinishedSuccess", "EventRewardedVideoAdRewarded"}})},
};

// The fixture is built anew for each case, so the show numbers begin at 1 every time.
class RewardedFlowTest : public AdManagerFixture, public testing::WithParamInterface<RewardedCase> {
protected:
    void Run(const Step& step)
    {
        switch (step.kind) {
        // The number goes up on every request, including one that is refused, and becomes the
        // label of that show's callbacks.
        case Step::Kind::Show: TryShowRewarded(*m_ads, std::to_string(++m_shows)); break;
        case Step::Kind::Opened: m_ads->RewardedVideoAdOpenedEvent(); break;
        case Step::Kind::Rewarded: m_ads->RewardedVideoAdRewardedEvent(); break;
        case Step::Kind::Closed: m_ads->RewardedVideoAdClosedEvent(); break;
        case Step::Kind::Failed: m_ads->RewardedVideoAdShowFailedEvent(step.text); break;
        case Step::Kind::Wait:
            // Written before time moves, so whatever a timer does during the wait appears after
            // its marker. The number takes its shortest form: 1.0f gives "wait 1" and 0.45f gives
            // "wait 0.45".
            Record(fmt::format("wait {}", step.seconds));
            AdManagerFixture::Wait(step.seconds);
            break;
        }
    }

    int m_shows = 0;
};

} // namespace

TEST_P(RewardedFlowTest, CallbacksEventsAndAnalyticsComeInOrder)
{
    const RewardedCase& rewardedCase = GetParam();
    m_ads->rewardedReady = rewardedCase.ready;
    m_ads->SetIsSkipRewardedVideo(rewardedCase.skip);
    for (const Step& step : rewardedCase.steps) Run(step);
    // Compares the complete list, so an extra callback or event fails the case as surely as a
    // missing one.
    EXPECT_EQ(m_journal, rewardedCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedFlowTest, testing::ValuesIn(RewardedCases),
    [](const testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST_F(AdManagerFixture, ASuccessHandlerThatAsksForTheNextVideoKeepsTheNewCallbacks)
{
    // The success handler asks for another video while the manager is still handling the first
    // one's close. If the manager cleared its callbacks after calling the handler, the ones just
    // stored for "next" would be lost.
    m_ads->TryShowRewardedVideo(nullptr, nullptr, [this] { TryShowRewarded(*m_ads, "next"); }, nullptr, "revive");
    m_ads->RewardedVideoAdOpenedEvent();
    m_ads->RewardedVideoAdRewardedEvent();
    m_ads->RewardedVideoAdClosedEvent();
    // Drops the first video's lines and the start of the second show, which was already requested
    // during the close above.
    m_journal.clear();

    m_ads->RewardedVideoAdOpenedEvent();
    m_ads->RewardedVideoAdClosedEvent();
    // The reward comes straight after the close, inside the half-second window, so no cancel is
    // reported and the callbacks labelled "next" run to the end.
    m_ads->RewardedVideoAdRewardedEvent();
    EXPECT_THAT(m_journal,
        ElementsAre("EventRewardedVideoAdStarted", "next onClosed", "EventRewardedVideoAdClosed", "next onFinished",
            R"(analytics ad_rewarded_show {"placement":"revive"})", "next onFinishedSuccess", "EventRewardedVideoAdRewarded"));
}

TEST_F(AdManagerFixture, NoCallbacksAndNothingReadyOnlyReportsTheFailure)
{
    m_ads->rewardedReady = false;
    // All four callbacks are null, so the manager has to check each before calling it. The empty
    // placement is left out of the parameters.
    m_ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "");
    EXPECT_THAT(m_journal, ElementsAre(R"(analytics ad_rewarded_fail {"fail_reason":"RewardedVideo is not ready"})"));
}

TEST_F(AdManagerFixture, TheSkipSwitchWarns)
{
    // Opened before the request so that the warning is captured; the callbacks of a skipped video
    // are covered by the SkipSwitch case.
    LogCapture log;
    m_ads->SetIsSkipRewardedVideo(true);
    TryShowRewarded(*m_ads, "1");
    EXPECT_TRUE(log.Contains(Level::Warning, "Rewarded video skipped"));
}

TEST_F(AdManagerFixture, AdEventsCarryTheDefaultParameters)
{
    // The filler adds its value to an event's own parameters, so secs_in_game appears next to the
    // placement without the ad manager knowing of it.
    m_container.Resolve<Orvex::Core::Analytics::IAnalytics>()->ParametersFiller().Add(
        [](Orvex::Core::Analytics::AnalyticsParameters& defaults) { defaults.Set("secs_in_game", 12); });
    TryShowRewarded(*m_ads, "1", "result_screen_multi_coins");
    // The start event is the first thing an accepted show writes, hence the front of the journal.
    EXPECT_EQ(m_journal.front(), R"(analytics ad_rewarded_start {"placement":"result_screen_multi_coins","secs_in_game":12})");
}

TEST_F(AdManagerFixture, TheContainerInitialisesTheBindingOnce)
{
    // The test itself never initialises the manager, so the count comes from the fixture's setup
    // alone, and a second initialisation would make it 2.
    EXPECT_EQ(m_ads->initializeCalls, 1);
}
