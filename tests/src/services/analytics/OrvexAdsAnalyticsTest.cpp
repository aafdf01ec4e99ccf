/*
 * Exercises the analytics hub from the caller's side to the services. In the fixture, an event
 * sent through IAnalytics passes the hub and then a SinkManager per service, and ends as a record
 * in one shared sink, which the tests read back by service, name and parameters. The mask table
 * checks routing, and the tests after it cover default parameters, dropped events and logging. The
 * last two tests leave the fixture aside: one registers managers with a hub by hand to follow the
 * data-sharing status, the other drives the silent default alone.
 */
#include "services/analytics/AnalyticsJson.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/OrvexAdsAnalytics.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "services/analytics/OrvexAnalitycsDummy.h"
#include "tests/support/AnalyticsManagers.h"

#include "sdk/analytics/RecordingAnalyticsSink.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::Log::Level;
using Modules::Core::Scripts::OrvexAnalitycsDummy;
using Orvex::Core::Analytics::AnalyticsEvent;
using Orvex::Core::Analytics::AnalyticsManager;
using Orvex::Core::Analytics::AnalyticsParameters;
using Orvex::Core::Analytics::AnalyticsStatus;
using Orvex::Core::Analytics::AnalyticsType;
using Orvex::Core::Analytics::IAnalytics;
using Orvex::Core::Analytics::OrvexAdsAnalytics;
using Orvex::Core::Analytics::OrvexAdsInstaller;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A service whose SDK is the sink: each event becomes one record under the service's name.
class SinkManager : public AnalyticsManager {
public:
    // m_sink is null until this has run and SendEvent uses it unchecked, so a manager has to be
    // injected before an event can reach it.
    void Inject(engine::Injector& injector) override
    {
        AnalyticsManager::Inject(injector);
        injector.Get(m_sink);
    }
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override { return service; }
    bool IsInitialized() const override { return true; }

    // AnalyticsType() reports the current value. The fixture assigns it only after MakeManager has
    // returned, so whatever asked for the type during creation saw Amplitude.
    Orvex::Core::Analytics::AnalyticsType service = Orvex::Core::Analytics::AnalyticsType::Amplitude;

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters& customEventParams) override
    {
        m_sink->LogEvent(ServiceName(service), customEvent, Orvex::Core::Analytics::ToJson(customEventParams));
    }

private:
    sdk::AnalyticsSink* m_sink = nullptr;
};

// The global container as the game builds it: the core installer's silent default first,
// then the hub with a manager for every service.
class OrvexAdsAnalyticsTest : public testing::Test {
protected:
    // The order matters: the sink and the default are bound before BindHub, so that there is a
    // binding for it to replace, and the container is started before managers are made from it.
    // IAnalytics is resolved last, as game code would do it, instead of using m_hub directly.
    OrvexAdsAnalyticsTest()
    {
        m_container.Bind<sdk::AnalyticsSink>().FromInstance(&m_sink);
        m_container.Bind<IAnalytics>().To<OrvexAnalitycsDummy>().AsCached();
        OrvexAdsInstaller::BindHub(m_container, m_hub);
        m_container.Start();
        // The order of this list is the order in which one event arrives at the services, and the
        // expected lists in MaskCases follow it. Reordering it breaks the rows that name more than
        // one service.
        for (const AnalyticsType service : {AnalyticsType::Facebook, AnalyticsType::AppMetrica, AnalyticsType::Firebase,
                 AnalyticsType::Appsflyer, AnalyticsType::Amplitude}) {
            Pinfray::testing::MakeManager<SinkManager>(m_container)->service = service;
        }
        m_analytics = m_container.Resolve<IAnalytics>();
    }

    // "service event" per record, in arrival order.
    std::vector<std::string> Received() const
    {
        std::vector<std::string> received;
        for (const auto& record : m_sink.Records()) received.push_back(record.service + " " + record.event);
        return received;
    }

    // Covers whole numbers, text and a floating value, and has one filler that sets several keys.
    // The expected JSON lists the keys in the order of these Add calls, and within a filler in the
    // order of its Set calls.
    void AddGameFillers()
    {
        auto& fillers = m_analytics->ParametersFiller();
        fillers.Add([](AnalyticsParameters& defaults) { defaults.Set("secs_in_game", 42); });
        fillers.Add([](AnalyticsParameters& defaults) { defaults.Set("session_id", 7); });
        fillers.Add([](AnalyticsParameters& defaults) {
            defaults.Set("level_number", 3);
            defaults.Set("sublevel_id", "a_1");
            defaults.Set("coins", 250.0);
        });
    }

    // Members are destroyed in reverse order, so the container goes before the hub and the sink
    // that it was handed by reference or pointer, and the engine goes last.
    engine::Engine m_engine;
    sdk::RecordingAnalyticsSink m_sink;
    // A hub of the test's own: the process-wide one would carry fillers and statuses between tests.
    OrvexAdsAnalytics m_hub;
    engine::DiContainer m_container;
    IAnalytics* m_analytics = nullptr;
};

// One routing row: services holds the expected receivers in arrival order. The name also becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct MaskCase {
    const char* name;
    AnalyticsType mask;
    std::vector<std::string> services;

    // Makes a failing row print its name, where GoogleTest would otherwise dump the bytes of the
    // struct.
    friend void PrintTo(const MaskCase& maskCase, std::ostream* out) { *out << maskCase.name; }
};

// Default and UA share no service and together give the five of All. A mask of zero is a valid
// argument that reaches nobody; it does not fall back to Default.
const MaskCase MaskCases[] = {
    {"Default", AnalyticsType::Default, {"facebook", "appmetrica", "amplitude"}},
    {"UA", AnalyticsType::UA, {"firebase", "appsflyer"}},
    {"All", AnalyticsType::All, {"facebook", "appmetrica", "firebase", "appsflyer", "amplitude"}},
    {"One", AnalyticsType::Appsflyer, {"appsflyer"}},
    {"Pair", AnalyticsType::Facebook | AnalyticsType::Amplitude, {"facebook", "amplitude"}},
    {"None", AnalyticsType{0}, {}},
};

// Adds the row to the plain fixture by a second base class, so the TEST_F tests below can use that
// fixture without having a parameter.
class MaskRoutingTest : public OrvexAdsAnalyticsTest, public testing::WithParamInterface<MaskCase> {};

// Stands for a service manager to show what the hub hands it.
class StatusManager : public AnalyticsManager {
public:
    Orvex::Core::Analytics::AnalyticsType AnalyticsType() const override
    {
        return Orvex::Core::Analytics::AnalyticsType::Amplitude;
    }
    bool IsInitialized() const override { return true; }
    // The base class handles the status first, as it would for a real manager; the list then keeps
    // every status in the order the hub passed it on.
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override
    {
        AnalyticsManager::OnShareAnalyticsDataValueSet(status);
        statuses.push_back(status);
    }

    std::vector<AnalyticsStatus> statuses;
    std::vector<std::string> sent;

protected:
    void SendEvent(const std::string& customEvent, const AnalyticsParameters&) override { sent.push_back(customEvent); }
};

} // namespace

// Compares the whole list, so an extra service, a second delivery or another order fails just as a
// missing service does. For the Pair row the expected list is "facebook level_start", "amplitude
// level_start".
TEST_P(MaskRoutingTest, ReachesExactlyTheServicesWhoseFlagsAreAllInTheMask)
{
    m_analytics->CustomEvent("level_start", {}, GetParam().mask);
    std::vector<std::string> expected;
    for (const std::string& service : GetParam().services) expected.push_back(service + " level_start");
    EXPECT_EQ(Received(), expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskRoutingTest, testing::ValuesIn(MaskCases),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(OrvexAdsAnalyticsTest, TheInstallerReplacesTheSilentDefault)
{
    EXPECT_EQ(m_analytics, &m_hub);
}

// The caller's keys come first, then the defaults. The values are chosen for conversions that
// could go wrong: 0.1f must print as 0.1 and not with the digits of its widened double, the
// uint8_t 200 as a number and not a character, and 250.0 must keep its decimal part. The second
// event passes false and so carries its own key alone.
TEST_F(OrvexAdsAnalyticsTest, DefaultParametersFollowTheCallersOwnInFillerOrderWithTheirKinds)
{
    AddGameFillers();
    m_analytics->CustomEvent("offer_show_popup",
        {{"popup_name", "revive"}, {"ratio", 0.1f}, {"tries", std::int16_t{-2}}, {"slot", std::uint8_t{200}}}, AnalyticsType::Amplitude);
    m_analytics->CustomEvent("offer_skip_popup", {{"popup_name", "revive"}}, AnalyticsType::Amplitude, false);
    EXPECT_THAT(m_sink.Lines(),
        ElementsAre(R"({"service":"amplitude","event":"offer_show_popup","parameters":{"popup_name":"revive","ratio":0.1,"tries":-2,"slot":200,)"
                    R"("secs_in_game":42,"session_id":7,"level_number":3,"sublevel_id":"a_1","coins":250.0}})",
            R"({"service":"amplitude","event":"offer_skip_popup","parameters":{"popup_name":"revive"}})"));
}

// The filler writes its own call count, so the record shows which run produced it: "a" opts out
// and leaves the count at 0, "b" raises it to 1 and carries 1, and "c" comes after Remove and
// finds no filler.
TEST_F(OrvexAdsAnalyticsTest, FillersRunOnlyForEventsThatAskAndStopOnceRemoved)
{
    int calls = 0;
    const auto id = m_analytics->ParametersFiller().Add([&calls](AnalyticsParameters& defaults) {
        ++calls;
        defaults.Set("secs_in_game", calls);
    });
    m_analytics->CustomEvent("a", {}, AnalyticsType::Amplitude, false);
    m_analytics->CustomEvent("b", {}, AnalyticsType::Amplitude);
    m_analytics->ParametersFiller().Remove(id);
    m_analytics->CustomEvent("c", {}, AnalyticsType::Amplitude);

    EXPECT_EQ(calls, 1);
    // Has to be an ASSERT: the lines below index the records, and going on with fewer than three
    // would read past the end.
    ASSERT_EQ(m_sink.Records().size(), 3u);
    EXPECT_TRUE(m_sink.Records()[0].parameters.empty());
    EXPECT_EQ(m_sink.Records()[1].parameters.dump(), R"({"secs_in_game":1})");
    EXPECT_TRUE(m_sink.Records()[2].parameters.empty());
}

// Neither value wins a clash: with 100 from the caller and 250.0 from the filler, the event is
// withheld from all services, and the error log is the only trace of it.
TEST_F(OrvexAdsAnalyticsTest, AnOwnKeyThatIsAlsoADefaultDropsTheEventWithAnError)
{
    AddGameFillers();
    LogCapture log;
    m_analytics->CustomEvent("shop_buy", {{"coins", 100}});
    EXPECT_THAT(m_sink.Records(), IsEmpty());
    EXPECT_TRUE(log.Contains(Level::Error, "event 'shop_buy' dropped: its parameter 'coins' is also a default parameter"));

    // Without the defaults there is no clash.
    m_analytics->CustomEvent("shop_buy", {{"coins", 100}}, AnalyticsType::Amplitude, false);
    EXPECT_THAT(Received(), ElementsAre("amplitude shop_buy"));
}

// The repeated key does not interrupt the AddParameter chain. The cost comes with the event as a
// whole, which is lost instead of keeping "a" or "b".
TEST_F(OrvexAdsAnalyticsTest, AKeyGivenTwiceDropsTheEventWithAnError)
{
    LogCapture log;
    m_analytics->CustomEvent(AnalyticsEvent("shop_buy").AddParameter("item_id", "a").AddParameter("item_id", "b"));
    EXPECT_THAT(m_sink.Records(), IsEmpty());
    EXPECT_TRUE(log.Contains(Level::Error, "event 'shop_buy' dropped: parameter 'item_id' is given twice"));
}

// Sending must work on a copy. If the defaults were written into the record, its second sending
// would find "coins" and the others both as own keys and as defaults, and would be dropped as a
// clash.
TEST_F(OrvexAdsAnalyticsTest, TheCallersMapAndRecordAreLeftAsTheyWereSoARecordCanBeSentAgain)
{
    AddGameFillers();
    const AnalyticsParameters parameters{{"popup_name", "revive"}};
    const AnalyticsEvent record("offer_accept_popup", parameters);
    m_analytics->CustomEvent("offer_show_popup", parameters, AnalyticsType::Amplitude);
    m_analytics->CustomEvent(record, AnalyticsType::Amplitude);
    m_analytics->CustomEvent(record, AnalyticsType::Amplitude);

    EXPECT_EQ(parameters, (AnalyticsParameters{{"popup_name", "revive"}}));
    EXPECT_EQ(record.Parameters(), parameters);
    EXPECT_THAT(Received(), ElementsAre("amplitude offer_show_popup", "amplitude offer_accept_popup", "amplitude offer_accept_popup"));
    EXPECT_EQ(m_sink.Records()[2].parameters, m_sink.Records()[1].parameters);
}

// The log line puts every value in quotes, so the number 2 appears as "2". ElementsAre also
// demands that this is the only Info message for one event to one service.
TEST_F(OrvexAdsAnalyticsTest, EachSentEventIsLoggedWithItsService)
{
    LogCapture log;
    m_analytics->CustomEvent("level_start", {{"level_number", 2}}, AnalyticsType::Appsflyer, false);
    EXPECT_THAT(log.Messages(Level::Info), ElementsAre(R"([event_appsflyer] level_start ("level_number": "2"))"));
}

// Before a first status is set, registering hands a manager nothing. After Disabled, "dropped" is
// discarded and not queued, since it does not turn up once Awaiting lets events through again. The
// late manager gets Disabled on registration, so both end with the same two statuses.
// Unregistering the early one leaves "late only" to the other.
TEST(OrvexAdsAnalyticsStatusTest, DisabledSharingStopsEventsUntilAnotherStatusAndLateManagersTakeIt)
{
    engine::Engine engine;
    StatusManager early;
    StatusManager late;
    // Registered by hand, the managers stay on the list: the hub goes first.
    OrvexAdsAnalytics hub;
    hub.RegisterAnalyticsManager(early);
    EXPECT_THAT(early.statuses, IsEmpty());

    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    hub.CustomEvent("dropped");
    hub.RegisterAnalyticsManager(late);
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Awaiting);
    hub.CustomEvent("sent");
    hub.UnregisterAnalyticsManager(early);
    hub.CustomEvent("late only");

    EXPECT_THAT(early.statuses, ElementsAre(AnalyticsStatus::Disabled, AnalyticsStatus::Awaiting));
    EXPECT_THAT(late.statuses, ElementsAre(AnalyticsStatus::Disabled, AnalyticsStatus::Awaiting));
    EXPECT_THAT(early.sent, ElementsAre("sent"));
    EXPECT_THAT(late.sent, ElementsAre("sent", "late only"));
}

// The dummy accepts fillers but does not run them, so the flag stays false, and its events leave
// no Info message. In the logged status, Disabled counts as not enabled while Awaiting counts as
// enabled.
TEST(OrvexAnalitycsDummyTest, SendsNothingAndLogsOnlyTheDataSharingStatus)
{
    OrvexAnalitycsDummy dummy;
    bool filled = false;
    dummy.ParametersFiller().Add([&filled](AnalyticsParameters&) { filled = true; });
    LogCapture log;
    dummy.CustomEvent("level_start");
    dummy.CustomEvent(AnalyticsEvent("level_end"));
    dummy.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    dummy.OnShareAnalyticsDataValueSet(AnalyticsStatus::Awaiting);

    EXPECT_FALSE(filled);
    EXPECT_THAT(log.Messages(Level::Info),
        ElementsAre("Modules.Core.Scripts.OrvexAnalitycsDummy. OnShareAnalyticsDataValueSet: Disabled (IsEnabled=False)",
            "Modules.Core.Scripts.OrvexAnalitycsDummy. OnShareAnalyticsDataValueSet: Awaiting (IsEnabled=True)"));
}
