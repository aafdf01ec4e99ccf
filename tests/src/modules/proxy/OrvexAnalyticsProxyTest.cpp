/*
 * Sends events through an analytics service decorated with a proxy and checks which of them gain
 * the time in game. The fixture binds a dummy service, wraps it in the proxy and starts the
 * container and the recorder; the test then moves the engine clock and reads the recorded
 * parameters back from the sink.
 */
#include "modules/proxy/OrvexAnalyticsProxy.h"
#include "services/analytics/OrvexAnalitycsDummy.h"
#include "tests/support/AnalyticsManagers.h"

#include "engine/core/Engine.h"
#include "engine/di/DecoratorBuilder.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

using namespace Orvex::Core::Analytics;
using Orvex::Modules::Core::Proxy::OrvexAnalyticsProxy;

namespace {

class OrvexAnalyticsProxyTest : public ::testing::Test {
protected:
    OrvexAnalyticsProxyTest()
    {
        container.Bind<IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
        analytics.Install(container);
        container.Decorate<IAnalytics>().With<OrvexAnalyticsProxy>();
        container.Start();
        analytics.Start();
    }

    engine::Engine engine;
    Pinfray::testing::RecordedAnalytics analytics;
    // Refers into analytics, so it has to be declared after it.
    sdk::RecordingAnalyticsSink& sink = analytics.sink;
    engine::DiContainer container;
};

TEST_F(OrvexAnalyticsProxyTest, EveryEventWithDefaultsCarriesWholeSecondsInGame)
{
    IAnalytics* analytics = container.Resolve<IAnalytics>();
    ASSERT_NE(dynamic_cast<OrvexAnalyticsProxy*>(analytics), nullptr);
    EXPECT_EQ(analytics, container.Resolve<IAnalytics>());

    // Scaled time stands still at a scale of zero, so the 2 expected below can come only from
    // unscaled time, with 2.5 cut down to a whole number.
    engine.Time().SetTimeScale(0.0f);
    engine.StepFrames(150); // 2.5 s of real time
    analytics->CustomEvent("level_start", {}, AnalyticsType::AppMetrica, true);
    AnalyticsParameters own;
    own.Add("secs_in_game_extra", 1);
    analytics->CustomEvent("no_defaults", own, AnalyticsType::AppMetrica, false);

    ASSERT_EQ(sink.Records().size(), 2u);
    EXPECT_EQ(sink.Records()[0].parameters.at("secs_in_game"), 2);
    EXPECT_TRUE(sink.Records()[0].parameters.at("secs_in_game").is_number_integer());
    EXPECT_FALSE(sink.Records()[1].parameters.contains("secs_in_game"));
}

} // namespace
