/*
 * Runs the engine's HTTP client against a loopback server and checks what reaches the callback.
 * The fixture owns the engine, the server and one response slot; a typical test starts a request
 * whose callback fills the slot, then steps frames until it is filled. Failures come through the
 * same callback as answers, told apart by the success flag.
 */
#include "engine/net/HttpClient.h"

#include "tests/support/LoopbackServer.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using engine::HttpClient;
using engine::HttpResponse;
using testing_support::LoopbackServer;
using testing_support::StepWithNetwork;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClient& Client() { return m_engine.Extension<HttpClient>(); }

    engine::Engine m_engine;
    LoopbackServer m_server;
    std::optional<HttpResponse> m_response;
};

TEST_F(HttpClientTest, AnAnswerArrivesOnALaterFrameWithItsBody)
{
    m_server.Answer(R"({"country":"US"})");
    Client().Get(m_server.Url(), [this](const HttpResponse& response) { m_response = response; });
    // Asserted rather than expected, because the lines below read the response and an empty
    // optional must not be dereferenced.
    ASSERT_TRUE(StepWithNetwork(m_engine, [this] { return m_response.has_value(); }));
    EXPECT_TRUE(m_response->success);
    EXPECT_EQ(m_response->statusCode, 200);
    EXPECT_EQ(m_response->body, R"({"country":"US"})");
    EXPECT_EQ(Client().PendingCount(), 0u);
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailure)
{
    m_server.Answer("gone", 503);
    Client().Get(m_server.Url(), [this](const HttpResponse& response) { m_response = response; });
    ASSERT_TRUE(StepWithNetwork(m_engine, [this] { return m_response.has_value(); }));
    // The server did answer, but a 503 still counts as a failure and the error text is built from
    // the status.
    EXPECT_FALSE(m_response->success);
    EXPECT_EQ(m_response->error, "HTTP 503");
}

TEST_F(HttpClientTest, ARequestThatIsNotAnsweredTimesOutOnTheFrameClock)
{
    m_server.Hold();
    Client().Get(m_server.Url(), [this](const HttpResponse& response) { m_response = response; }, 1.0f);
    ASSERT_TRUE(StepWithNetwork(m_engine, [this] { return m_response.has_value(); }));
    EXPECT_FALSE(m_response->success);
    EXPECT_EQ(m_response->error, "timed out");
    // The request was given one second, and the engine's own clock has to read about that when the
    // failure arrives.
    EXPECT_NEAR(m_engine.Time().RealtimeSinceStartup(), 1.0, 0.05);
    // The request did reach the server, and timing out did not send it again.
    EXPECT_EQ(m_server.Requests(), 1);
}

TEST_F(HttpClientTest, AnEmptyAddressFailsOnTheNextFrameWithoutARequest)
{
    Client().Get("", [this](const HttpResponse& response) { m_response = response; });
    // The callback does not run inside Get, even when the failure needs no network, so a caller
    // can finish its own set-up first.
    EXPECT_FALSE(m_response.has_value());
    m_engine.Step();
    ASSERT_TRUE(m_response.has_value());
    EXPECT_FALSE(m_response->success);
    EXPECT_EQ(Client().RequestsSent(), 0u);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched)
{
    Client().Get("file:///etc/hostname", [this](const HttpResponse& response) { m_response = response; });
    ASSERT_TRUE(StepWithNetwork(m_engine, [this] { return m_response.has_value(); }));
    EXPECT_FALSE(m_response->success);
    EXPECT_TRUE(m_response->body.empty());
}

TEST_F(HttpClientTest, ACancelledRequestCallsNothingAndAnswersMayStartNewRequests)
{
    int answers = 0;
    const auto cancelled = Client().Get(m_server.Url(), [&](const HttpResponse&) { ++answers; });
    Client().Cancel(cancelled);
    // This callback starts another request while an answer is being delivered, so the client's
    // list of requests may grow at that moment.
    Client().Get(m_server.Url(), [&](const HttpResponse&) {
        ++answers;
        Client().Get(m_server.Url(), [this](const HttpResponse& response) { m_response = response; });
    });
    ASSERT_TRUE(StepWithNetwork(m_engine, [this] { return m_response.has_value(); }));
    // The cancelled request would have made this 2; the nested one fills the response slot and
    // does not count here.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(m_response->success);
}

} // namespace
