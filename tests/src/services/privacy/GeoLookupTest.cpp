/*
 * Checks the geo answer behind the privacy dialogs, from parsing to the start-up step that waits
 * for it. Some tests parse JSON straight into GeoData; the others run the lookup service, with a
 * loopback server to count and answer its requests, and step engine and network together. Whatever
 * goes wrong, a lookup has to call back exactly once, either with the parsed answer or with
 * defaults whose IsInited is false.
 */
#include "services/privacy/GeoData.h"
#include "services/privacy/IpApiService.h"
#include "services/privacy/IpApiWaiter.h"

#include "framework/commands/ActionCommand.h"

#include "tests/support/LoopbackServer.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Device.h"

#include <gtest/gtest.h>

#include <optional>

using Orvex::Core::Privacy::GeoData;
using Orvex::Core::Privacy::IpApiConfig;
using Orvex::Core::Privacy::IpApiService;
using testing_support::LoopbackServer;
using testing_support::StepWithNetwork;

namespace {

TEST(GeoDataTest, AnswersFillWhatTheyHoldAndComparisonsAreExact)
{
    const auto california = GeoData::FromJson(R"({"dialogType":"ccpa","minAge":13,"country":"US"})");
    ASSERT_TRUE(california);
    EXPECT_TRUE(california->InCalifornia());
    EXPECT_FALSE(california->InEu());
    EXPECT_FALSE(california->InCn());
    EXPECT_TRUE(california->IsInited);

    // Fields missing from the text keep their defaults, here "gdpr" and 16.
    const auto china = GeoData::FromJson(R"({"country":"CN"})");
    ASSERT_TRUE(china);
    EXPECT_EQ(china->DialogType, "gdpr");
    EXPECT_EQ(china->MinAge, 16);
    EXPECT_TRUE(china->InCn());
    EXPECT_FALSE(GeoData::FromJson(R"({"country":"cn"})")->InCn());
    EXPECT_TRUE(GeoData::FromJson(R"({"country":"GB"})")->InEu());

    // The region does not follow from the dialog type: the defaults say gdpr and still report
    // InEu=False.
    EXPECT_EQ(GeoData{}.ToString(), "[PrivacyPoliceGeoData IsInited=False InEu=False InCn=False Country=none InCalifornia=False DialogType=gdpr MinAge=16]");
}

TEST(GeoDataTest, ABodyOfAnotherShapeIsNoAnswer)
{
    // Valid JSON is not enough. Kinds are not converted, so the text "13" is no age, and 1e12 lies
    // far beyond a 32-bit integer.
    for (const char* body : {"", "not json", "[1]", R"({"country":5})", R"({"minAge":"13"})", R"({"minAge":1e12})"})
        EXPECT_FALSE(GeoData::FromJson(body).has_value()) << body;
}

class GeoLookupTest : public ::testing::Test {
protected:
    // Reachability is held outside the fixture, so the offline test's setting would otherwise
    // carry over into later tests.
    ~GeoLookupTest() override { engine::Device::Reset(); }

    // Returns the answer, or an empty optional when none came in time. The ten extra frames give a
    // wrongly repeated callback the chance to show up in the count.
    std::optional<GeoData> Lookup(IpApiService& service)
    {
        std::optional<GeoData> answer;
        int answers = 0;
        service.GeoDataRequest([&](const GeoData& data) {
            answer = data;
            ++answers;
        });
        EXPECT_TRUE(StepWithNetwork(m_engine, [&] { return answer.has_value(); }));
        m_engine.StepFrames(10);
        EXPECT_EQ(answers, 1);
        return answer;
    }

    // Call it once per test and after any other bindings, since it starts the container. The
    // config is bound by address, so the caller's object has to live as long as the service uses
    // it.
    IpApiService& Service(const IpApiConfig& config)
    {
        m_container.Bind<IpApiConfig>().FromInstance(const_cast<IpApiConfig*>(&config));
        m_container.Bind<IpApiService>().AsSingle();
        m_container.Start();
        return *m_container.Resolve<IpApiService>();
    }

    engine::Engine m_engine;
    LoopbackServer m_server;
    engine::DiContainer m_container;
};

// One way for the server to fail. With hold set, the test leaves body and status unused.
struct FailingServer {
    const char* name;
    const char* body;
    int status;
    bool hold;

    // Makes GoogleTest print the case's name in its messages instead of the raw bytes.
    friend void PrintTo(const FailingServer& failing, std::ostream* out) { *out << failing.name; }
};

class FailingGeoServerTest : public GeoLookupTest, public testing::WithParamInterface<FailingServer> {};

// Four attempts back to back, then the defaults: a body that is no answer counts as a failure,
// so the start-up step waiting on it is never stranded.
TEST_P(FailingGeoServerTest, FourRequestsThenTheDefaults)
{
    if (GetParam().hold) m_server.Hold();
    else m_server.Answer(GetParam().body, GetParam().status);
    // The last argument counts retries: one first request and three more make the four expected
    // below.
    const IpApiConfig config(m_server.Url(), 1, 3);
    const auto answer = Lookup(Service(config));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->IsInited);
    EXPECT_EQ(answer->Country, "none");
    EXPECT_EQ(m_server.Requests(), 4);
}

// Two cases fail by time-out or status; the other two answer 200 with a body that GeoData refuses.
// The lambda turns each name into a test name suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Servers, FailingGeoServerTest,
    testing::Values(FailingServer{"TimesOut", "", 0, true}, FailingServer{"ErrorStatus", "busy", 503, false},
        FailingServer{"NotAnObject", "[\"CN\"]", 200, false}, FailingServer{"WrongKinds", R"({"country":86})", 200, false}),
    [](const testing::TestParamInfo<FailingServer>& info) { return std::string(info.param.name); });

TEST_F(GeoLookupTest, TheAnswerIsKeptForTheRun)
{
    m_server.Answer(R"({"dialogType":"ccpa","minAge":13,"country":"US"})");
    const IpApiConfig config(m_server.Url());
    IpApiService& service = Service(config);
    const auto answer = Lookup(service);
    EXPECT_TRUE(answer && answer->InCalifornia());
    // Read back from the service, which sends no second request for it.
    EXPECT_EQ(service.GeoData().Country, "US");
    EXPECT_EQ(m_server.Requests(), 1);
}

TEST_F(GeoLookupTest, ANegativeRetryCountAnswersAfterTheFirstFailure)
{
    // A count of -1 still lets the callback come, once and with the defaults.
    const IpApiConfig config("", 3, -1);
    EXPECT_FALSE(Lookup(Service(config))->IsInited);
    EXPECT_EQ(m_engine.Extension<engine::HttpClient>().RequestsSent(), 0u);
}

TEST_F(GeoLookupTest, OfflineTheStepIsDoneWithoutARequest)
{
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    m_container.Bind<Orvex::Core::Commands::custom::ActionCommand::Factory>().AsSingle();
    m_container.Bind<Orvex::Modules::Core::Loading::IWaiter>().To<Orvex::Core::Privacy::IpApiWaiter>().AsCached();
    const IpApiConfig config(m_server.Url());
    IpApiService& service = Service(config);
    auto step = m_container.Resolve<Orvex::Modules::Core::Loading::IWaiter>()->GetWaiter();
    // An optional tells a step that never completed from one that completed without success.
    std::optional<bool> result;
    step->AddCompleted([&](auto&, bool success) { result = success; });
    step->Execute();
    m_engine.StepFrames(2);
    EXPECT_EQ(result, true);
    EXPECT_EQ(m_server.Requests(), 0);
    EXPECT_FALSE(service.GeoData().IsInited);
}

} // namespace
