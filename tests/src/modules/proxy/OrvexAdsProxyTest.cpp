/*
 * Checks the ad proxy that wraps an ad service: it lets one rewarded video run at a time, keeps a
 * pause between videos, and refuses when none is ready. ScriptedAds stands in for the service and
 * is bound as IAds, then decorated, so resolving IAds yields the proxy in front of it. Requests go
 * through the proxy, and the tests compare how often the service was reached with what the caller
 * was told. The popup tests repeat a refusal with the real panel manager to see the message shown.
 */
#include "tests/src/framework/ui/UiFixture.h"

#include "framework/ui/UIPanels.h"
#include "framework/ui/popups/NotificationPopupPanel.h"
#include "modules/proxy/OrvexAdsProxy.h"
#include "services/ads/AdEvents.h"
#include "services/analytics/OrvexAnalitycsDummy.h"

#include "engine/core/Engine.h"
#include "engine/di/DecoratorBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/localization/Localization.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "tests/support/AnalyticsManagers.h"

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
    // Callbacks of the latest forwarded request, held so that a test can end the video when it
    // chooses.
    AdCallback closed, finished, succeeded;

    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() const override { return available; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() const override { return false; }
    // The error callback is ignored, so an error seen by a test can only come from the proxy.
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

// The service and analytics are declared before the container, so they outlive it. The proxy is
// looked up after the container has started, and the container owns it.
class OrvexAdsProxyTest : public ::testing::Test {
protected:
    OrvexAdsProxyTest()
    {
        container.Bind<IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
        analytics.Install(container);
        container.Bind<IAds>().FromInstance(&service);
        container.Decorate<IAds>().With<OrvexAdsProxy>();
        container.Start();
        analytics.Start();
        ads = container.Resolve<IAds>();
    }

    // Asks for a video and notes how the request ended.
    void Request(std::string_view placement = "result_screen_multi_coins")
    {
        ads->TryShowRewardedVideo([this] { journal.push_back("closed"); }, [this] { journal.push_back("finished"); },
            [this] { journal.push_back("success"); }, [this](const std::string& code) { journal.push_back("error " + code); },
            placement);
    }

    // Plays a complete viewing by calling the stored callbacks in order. It needs a request that
    // reached the service first, since that is what fills them.
    void WatchToTheEnd()
    {
        service.closed();
        service.finished();
        service.succeeded();
    }

    engine::Engine engine;
    Pinfray::testing::RecordedAnalytics analytics;
    sdk::RecordingAnalyticsSink& sink = analytics.sink;
    ScriptedAds service;
    engine::DiContainer container;
    IAds* ads = nullptr;
    std::vector<std::string> journal;
};

TEST_F(OrvexAdsProxyTest, OneVideoAtATimeAndHalfASecondBetweenThem)
{
    ASSERT_NE(dynamic_cast<OrvexAdsProxy*>(ads), nullptr);
    Request();
    // The first video is still open, so this request is refused with "-1" and never reaches the
    // service.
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
    // 36 frames at 60 a second make 0.6 s since the video ended, past the half second. Only 0.3 s
    // have passed since the refused request, so a refusal does not restart the wait.
    engine.StepFrames(18); // 0.6 s
    Request();
    EXPECT_EQ(service.shows, 2);
    // Refusals for an open video or the pause are not sent to analytics, unlike the missing video
    // in the next test.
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
    // An empty placement is left out of the event rather than sent as an empty value.
    EXPECT_FALSE(sink.Records()[0].parameters.contains("placement"));
}

// The refusal popup, shown through the real panel manager.
class OrvexAdsProxyPopupTest : public Orvex::Core::UI::testing::UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    void BootWith(bool translated)
    {
        // The table is written before the Localization that reads it is created.
        if (translated) engine::testing::WriteFile(tables / "en.json", R"({"error_try_again_notification": "No video now, try later"})");
        Boot();
        container->Bind<IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
        analytics.Install(*container);
        // Without a translation no Localization is bound at all, so the proxy has to manage
        // without one and use its fallback text.
        if (translated) {
            localization = std::make_unique<engine::Localization>(store, tables.Path(), "en");
            container->Bind<engine::Localization>().FromInstance(localization.get());
        }
        service.available = false;
        container->Bind<IAds>().FromInstance(&service);
        container->Decorate<IAds>().With<OrvexAdsProxy>();
    }

    std::string PopupMessage()
    {
        const std::string_view popup = Orvex::Core::UI::UIPanels::NotificationPopupPanel;
        // The popup may take some frames to appear. After 30 frames the wait gives up, and the
        // placeholder text below makes the comparison fail readably.
        engine.StepUntil([&] { return manager->IsShow(popup); }, 30);
        auto* panel = manager->TryGetPanel<Orvex::Core::UI::NotificationPopupPanel>(popup);
        return panel && panel->Data() ? panel->Data()->Message : "<no popup>";
    }

    engine::testing::ScratchDirectory tables;
    engine::MemoryKeyValueStore store;
    std::unique_ptr<engine::Localization> localization;
    Pinfray::testing::RecordedAnalytics analytics;
    ScriptedAds service;
};

TEST_P(OrvexAdsProxyPopupTest, NoVideoReadyShowsTheTranslatedNotificationElseTheFallback)
{
    const bool translated = GetParam();
    BootWith(translated);
    std::vector<std::string> errors;
    // The other callbacks are left empty because a refusal reports only through the error
    // callback.
    container->Resolve<IAds>()->TryShowRewardedVideo({}, {}, {}, [&](const std::string& code) { errors.push_back(code); }, "shop");
    EXPECT_THAT(errors, ElementsAre("-1"));
    EXPECT_EQ(PopupMessage(), translated ? "No video now, try later" : "Error, try again");
}

// Runs the test twice, without and with the translation table.
INSTANTIATE_TEST_SUITE_P(Translations, OrvexAdsProxyPopupTest, ::testing::Bool());

} // namespace
