#pragma once

#include "FakeAdManager.h"

#include "services/ads/IAds.h"
#include "tests/support/AnalyticsManagers.h"

#include "sdk/analytics/AnalyticsSink.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Orvex::Core::Ads::testing {

// Writes each event one service receives into the journal as "analytics <name> <parameters>".
class JournalAnalyticsSink : public sdk::AnalyticsSink {
public:
    explicit JournalAnalyticsSink(std::vector<std::string>& journal)
        : m_journal(journal)
    {
    }

    void LogEvent(std::string_view, std::string_view eventName, const nlohmann::ordered_json& parameters) override
    {
        m_journal.push_back("analytics " + std::string(eventName) + " " + parameters.dump());
    }

private:
    std::vector<std::string>& m_journal;
};

// One journal of what the callbacks and events of an ad service did, in the order it happened,
// with the engine's clock to let time pass.
class AdJournalTest : public ::testing::Test {
protected:
    void JournalEvents(IAds& ads)
    {
        ads.EventRewardedVideoAvailabilityChanged().Add(
            [this](bool available) { Record(std::string("EventRewardedVideoAvailabilityChanged ") + (available ? "true" : "false")); });
        Journal(ads.EventRewardedVideoAdShowFailed(), "EventRewardedVideoAdShowFailed");
        Journal(ads.EventRewardedVideoAdRequested(), "EventRewardedVideoAdRequested");
        Journal(ads.EventRewardedVideoAdStarted(), "EventRewardedVideoAdStarted");
        Journal(ads.EventRewardedVideoAdRewarded(), "EventRewardedVideoAdRewarded");
        Journal(ads.EventRewardedVideoAdClicked(), "EventRewardedVideoAdClicked");
        Journal(ads.EventRewardedVideoAdCanceled(), "EventRewardedVideoAdCanceled");
        Journal(ads.EventRewardedVideoAdClosed(), "EventRewardedVideoAdClosed");
        Journal(ads.EventInterstitialAdRequested(), "EventInterstitialAdRequested");
        Journal(ads.EventInterstitialAdClicked(), "EventInterstitialAdClicked");
        Journal(ads.EventInterstitialAdClosed(), "EventInterstitialAdClosed");
        Journal(ads.EventInterstitialAdShowFailed(), "EventInterstitialAdShowFailed");
        Journal(ads.EventBannerAdClicked(), "EventBannerAdClicked");
    }

    // Asks for a rewarded video whose callbacks journal themselves as "<label> onClosed" etc.
    void TryShowRewarded(IAds& ads, const std::string& label, std::string_view placement = "revive")
    {
        ads.TryShowRewardedVideo([this, label] { Record(label + " onClosed"); }, [this, label] { Record(label + " onFinished"); },
            [this, label] { Record(label + " onFinishedSuccess"); },
            [this, label](const std::string& error) { Record(label + " onError " + error); }, placement);
    }

    void Wait(float seconds) { m_engine.StepFrames(static_cast<int>(std::lround(seconds / m_engine.Time().FrameStep()))); }

    void Record(const std::string& what) { m_journal.push_back(what); }

    // Declared first: the engine and the services may still write into it while they go.
    std::vector<std::string> m_journal;
    engine::Engine m_engine;

private:
    void Journal(IAds::AdEvent& event, std::string name)
    {
        event.Add([this, name = std::move(name)] { Record(name); });
    }
};

// The ad manager over the real analytics hub; the journal also holds what the SDK was asked
// ("sdk ...") and what analytics received ("analytics ...").
class AdManagerFixture : public AdJournalTest {
protected:
    AdManagerFixture()
    {
        // One service is enough to see each event once; routing by mask is the hub's own test.
        m_analytics.Install(m_container);
        m_container.Bind<AbstractAdConfig>().FromInstance(&m_config);
        m_container.Bind<IAds, FakeAdManager>().To<FakeAdManager>().AsCached();
        m_container.Start();
        m_analytics.Start();
        m_ads = m_container.Resolve<FakeAdManager>();
        m_ads->journal = &m_journal;
        JournalEvents(*m_ads);
    }

    JournalAnalyticsSink m_sink{m_journal};
    Pinfray::testing::SinkAnalytics m_analytics{m_sink};
    TestAdConfig m_config;
    engine::DiContainer m_container;
    FakeAdManager* m_ads = nullptr;
};

} // namespace Orvex::Core::Ads::testing
