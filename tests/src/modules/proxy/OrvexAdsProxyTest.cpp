#include "modules/proxy/OrvexAdsProxy.h"
#include "services/ads/AdEvents.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "services/analytics/OrvexAnalitycsDummy.h"

#include "engine/core/Engine.h"
#include "engine/di/DecoratorBuilder.h"
#include "engine/di/DiContainer.h"
#include "sdk/analytics/RecordingAnalyticsSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Core::Ads;
using namespace Orvex::Core::Analytics;
using Orvex::Modules::Core::Proxy::OrvexAdsProxy;
using ::testing::ElementsAre;

namespace {

// An ad service whose videos end when the test says so.
class ScriptedAds : public AdEvents {
public:
    bool available = true;
    int shows = 0;
    AdCallback closed, finished, succeeded;

    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() const override { return available; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() const override { return false; }
    void TryShowRewardedVideo(AdCallback onClosed, AdCallback onFinished, AdCallback onFinishedSuccess, AdErrorCallback,
        std::string_view) override
    {
        ++shows;
        closed = onClosed;
        finished = onFinished;
        succeeded = onFinishedSuccess;
    }
    bool ShowInterstitial(std::string_view) override { return false; }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(AnalyticsStatus) override {}
};

class OrvexAdsProxyTest : public ::testing::Test {
protected:
    OrvexAdsProxyTest()
    {
        container.Bind<sdk::AnalyticsSink>().FromInstance(&sink);
        container.Bind<IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
        container.Install<OrvexAdsInstaller>(std::vector{AnalyticsType::Facebook});
        container.Bind<IAds>().FromInstance(&service);
        container.Decorate<IAds>().With<OrvexAdsProxy>();
        container.Start();
        ads = container.Resolve<IAds>();
    }

    // Asks for a video and notes how the request ended.
    void Request(std::string_view placement = "result_screen_multi_coins")
    {
        ads->TryShowRewardedVideo([this] { journal.push_back("closed"); }, [this] { journal.push_back("finished"); },
            [this] { journal.push_back("success"); }, [this](const std::string& code) { journal.push_back("error " + code); },
            placement);
    }

    void WatchToTheEnd()
    {
        service.closed();
        service.finished();
        service.succeeded();
    }

    engine::Engine engine;
    sdk::RecordingAnalyticsSink sink;
    ScriptedAds service;
    engine::DiContainer container;
    IAds* ads = nullptr;
    std::vector<std::string> journal;
};

TEST_F(OrvexAdsProxyTest, OneVideoAtATimeAndHalfASecondBetweenThem)
{
    ASSERT_NE(dynamic_cast<OrvexAdsProxy*>(ads), nullptr);
    Request();
    Request();
    EXPECT_EQ(service.shows, 1);
    EXPECT_THAT(journal, ElementsAre("error -1"));

    journal.clear();
    WatchToTheEnd();
    EXPECT_THAT(journal, ElementsAre("closed", "finished", "success"));

    journal.clear();
    engine.Time().SetTimeScale(0.0f); // the gap counts real time
    engine.StepFrames(18);            // 0.3 s
    Request();
    EXPECT_THAT(journal, ElementsAre("error -1"));
    engine.StepFrames(18); // 0.6 s
    Request();
    EXPECT_EQ(service.shows, 2);
    EXPECT_TRUE(sink.Records().empty());
}

TEST_F(OrvexAdsProxyTest, NoVideoReadyIsReportedOnceAndTheServiceIsNotAsked)
{
    service.available = false;
    Request("");
    EXPECT_EQ(service.shows, 0);
    EXPECT_THAT(journal, ElementsAre("error -1"));
    ASSERT_EQ(sink.Records().size(), 1u);
    EXPECT_EQ(sink.Records()[0].event, "ad_rewarded_fail");
    EXPECT_EQ(sink.Records()[0].parameters.at("fail_reason"), "RewardedVideo is not ready");
    EXPECT_FALSE(sink.Records()[0].parameters.contains("placement"));
}

} // namespace
