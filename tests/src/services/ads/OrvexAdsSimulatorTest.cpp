/*
 * Checks the simulated ad service, which plays no ads but runs the callbacks and events of a
 * rewarded video as its config says. A request reports its first events during the call itself;
 * the ending comes from a frame timer after the config's delay. Tests therefore compare the
 * journal right after the call, clear it, step the clock and compare again. The config is shared
 * by pointer, so a test can change it after the simulator exists.
 */
#include "AdManagerFixture.h"

#include "services/ads/OrvexAdsSimulationConfig.h"
#include "services/ads/OrvexAdsSimulator.h"

#include "engine/log/LogCapture.h"
#include "engine/reactive/FrameTimers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::Log::Level;
using Orvex::Core::Ads::IAds;
using Orvex::Core::Ads::OrvexAdsSimulationConfig;
using Orvex::Core::Ads::OrvexAdsSimulator;
using Orvex::Core::Ads::testing::AdJournalTest;
using testing::ElementsAre;
using testing::IsEmpty;
using AdsRewardCase = OrvexAdsSimulationConfig::AdsRewardCase;

namespace {

// The simulator bound as the core installer binds it, journalled like the ad manager.
class OrvexAdsSimulatorTest : public AdJournalTest {
protected:
    OrvexAdsSimulatorTest()
    {
        m_simulatorContainer.Bind<OrvexAdsSimulationConfig>().FromInstance(&m_simulationConfig);
        m_simulatorContainer.Bind<IAds>().To<OrvexAdsSimulator>().AsCached();
        m_simulatorContainer.Start();
        m_simulator = m_simulatorContainer.Resolve<IAds>();
        JournalEvents(*m_simulator);
    }

    OrvexAdsSimulationConfig m_simulationConfig;
    // Destroyed before the engine and the journal, which belong to the base class, so the
    // simulator can still reach both while it goes.
    engine::DiContainer m_simulatorContainer;
    IAds* m_simulator = nullptr;
};

struct SimulationCase {
    const char* name;
    AdsRewardCase rewardCase;
    std::vector<std::string> atTheCall;
    // Empty when the request has already ended in an error during the call, which also checks that
    // nothing follows later.
    std::vector<std::string> afterTheDelay;

    // Keeps failure messages to the case's name.
    friend void PrintTo(const SimulationCase& simulationCase, std::ostream* out) { *out << simulationCase.name; }
};

// The order within each list matters. A watched video reports its events before the caller's
// success, while a closed one tells the caller before the events.
const SimulationCase SimulationCases[] = {
    {"RewardWatched", AdsRewardCase::RewardWatched,
        {"EventRewardedVideoAvailabilityChanged true", "EventRewardedVideoAdRequested", "EventRewardedVideoAdStarted"},
        {"EventRewardedVideoAdRewarded", "EventRewardedVideoAdClosed", "1 onFinishedSuccess"}},
    // Closed without the reward: no rewarded event.
    {"CloseReward", AdsRewardCase::CloseReward,
        {"EventRewardedVideoAvailabilityChanged true", "EventRewardedVideoAdRequested", "EventRewardedVideoAdStarted"},
        {"1 onClosed", "EventRewardedVideoAdClosed", "EventRewardedVideoAdCanceled"}},
    {"NoInternet", AdsRewardCase::NoInternet,
        {"EventRewardedVideoAvailabilityChanged false", "EventRewardedVideoAdRequested", "EventRewardedVideoAdShowFailed",
            "1 onError -1"},
        {}},
    {"None", AdsRewardCase::None, {"1 onError -1"}, {}},
};

class SimulationCaseTest : public OrvexAdsSimulatorTest, public testing::WithParamInterface<SimulationCase> {};

} // namespace

TEST_P(SimulationCaseTest, EndsAsTheConfigSaysAfterItsDelay)
{
    m_simulationConfig.SetRewardCase(GetParam().rewardCase);
    // Available does not mean that a request succeeds: the None case says true here and still ends
    // in an error.
    EXPECT_EQ(m_simulator->IsRewardedVideoAvailable(), GetParam().rewardCase != AdsRewardCase::NoInternet);
    TryShowRewarded(*m_simulator, "1");
    EXPECT_EQ(m_journal, GetParam().atTheCall);
    m_journal.clear();
    // With the default delay nothing may happen by 0.28 s, and the ending must have come by 0.30
    // s.
    Wait(0.28f);
    EXPECT_THAT(m_journal, IsEmpty());
    Wait(0.02f);
    EXPECT_EQ(m_journal, GetParam().afterTheDelay);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulationCaseTest, testing::ValuesIn(SimulationCases),
    [](const testing::TestParamInfo<SimulationCase>& info) { return std::string(info.param.name); });

TEST_F(OrvexAdsSimulatorTest, ARequestWhileAVideoPlaysIsRefusedAndTheCaseIsFixedAtTheRequest)
{
    TryShowRewarded(*m_simulator, "1");
    Wait(0.1f);
    // Changed while video 1 plays. It still ends as watched, because its case was taken at the
    // request.
    m_simulationConfig.SetRewardCase(AdsRewardCase::CloseReward);
    m_journal.clear();
    TryShowRewarded(*m_simulator, "2");
    // The refused request gets just its error, with no events, and the first video goes on
    // undisturbed.
    EXPECT_THAT(m_journal, ElementsAre("2 onError -1"));
    Wait(0.2f);
    EXPECT_THAT(m_journal, ElementsAre("2 onError -1", "EventRewardedVideoAdRewarded", "EventRewardedVideoAdClosed", "1 onFinishedSuccess"));
}

TEST_F(OrvexAdsSimulatorTest, ASuccessHandlerMayAskForTheNextVideo)
{
    // The next request is made from inside the success callback. It works only if the first video
    // no longer counts as playing by then; otherwise it would be refused.
    m_simulator->TryShowRewardedVideo(nullptr, nullptr, [this] { TryShowRewarded(*m_simulator, "next"); }, nullptr, "revive");
    Wait(0.3f);
    // At 0.3 s the first video has ended and the next has begun, so clearing here leaves the next
    // one's ending at 0.6 s.
    m_journal.clear();
    Wait(0.3f);
    EXPECT_THAT(m_journal, ElementsAre("EventRewardedVideoAdRewarded", "EventRewardedVideoAdClosed", "next onFinishedSuccess"));
}

TEST_F(OrvexAdsSimulatorTest, InterstitialsBannersAndSwitchesDoNothing)
{
    EXPECT_TRUE(m_simulator->IsInterstitialAvailable());
    // An interstitial is reported as available, yet showing it returns false and raises no event.
    EXPECT_FALSE(m_simulator->ShowInterstitial("after_result_screen"));
    m_simulator->DisplayBanner();
    m_simulator->HideBanner();
    m_simulator->ClearInterstitialTimer();
    m_simulator->StopInterstitialCooldown();
    m_simulator->SetIsSkipRewardedVideo(true);
    m_simulator->SetIsSkipInterstitial(true);
    EXPECT_TRUE(m_simulator->IsSkipRewardedVideo());
    EXPECT_FALSE(m_simulator->ShowInterstitial("after_result_screen"));
    EXPECT_THAT(m_journal, IsEmpty());

    // The skip switch is stored only: the video still plays.
    TryShowRewarded(*m_simulator, "1");
    EXPECT_THAT(m_journal, ElementsAre("EventRewardedVideoAvailabilityChanged true", "EventRewardedVideoAdRequested",
                               "EventRewardedVideoAdStarted"));
}

TEST_F(OrvexAdsSimulatorTest, TheDelayCanBeChangedButNeverToOneThatNeverEnds)
{
    EXPECT_TRUE(m_simulationConfig.SetDelayToEndAds(1.0f));
    LogCapture log;
    // NaN compares false with every number, so a plain test for less than zero would let it
    // through.
    EXPECT_FALSE(m_simulationConfig.SetDelayToEndAds(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(m_simulationConfig.SetDelayToEndAds(-1.0f));
    EXPECT_EQ(log.Count(Level::Error, "refused"), 2);
    // A refused value leaves the last accepted one in place.
    EXPECT_EQ(m_simulationConfig.DelayToEndAds(), 1.0f);

    TryShowRewarded(*m_simulator, "1");
    m_journal.clear();
    Wait(1.0f);
    EXPECT_THAT(m_journal, ElementsAre("EventRewardedVideoAdRewarded", "EventRewardedVideoAdClosed", "1 onFinishedSuccess"));
}

TEST_F(OrvexAdsSimulatorTest, ASimulatorGoneWhileItsVideoPlaysLeavesNothingToCallBack)
{
    // Made apart from the bound simulator so that the test owns it and can destroy it while its
    // video plays.
    auto simulator = m_simulatorContainer.Instantiate<OrvexAdsSimulator>();
    TryShowRewarded(*simulator, "1");
    simulator.reset();
    // The timer must go with the simulator. The wait below runs past the default delay, when a
    // leftover timer would call into a destroyed object.
    EXPECT_EQ(engine::FrameTimers::Of(m_engine).PendingCount(), 0u);
    Wait(1.0f);
}
