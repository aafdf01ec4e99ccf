/*
 * Checks the online probe against an empty address and against a loopback page, stepping the
 * engine by hand so that the answer arrives within the test. The address is static state shared by
 * both tests, so the second one sets it back to empty, the value the first one asserts before it
 * probes.
 */
#include "framework/helpers/NetworkExtension.h"

#include "tests/support/LoopbackServer.h"

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>

using Modules::Core::Modules::Scripts::Extensions::NetworkExtension;

namespace {

TEST(NetworkExtensionTest, TheShippedEmptyAddressAnswersFalseWithoutARequest)
{
    engine::Engine engine;
    ASSERT_TRUE(NetworkExtension::Url().empty());
    // Empty until the callback runs, so a callback that never came would also fail the comparison
    // with false.
    std::optional<bool> answer;
    NetworkExtension::CheckInternetConnection([&](bool online) { answer = online; });
    engine.Step();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(engine.Extension<engine::HttpClient>().RequestsSent(), 0u);
}

TEST(NetworkExtensionTest, APageThatAnswersMeansOnline)
{
    engine::Engine engine;
    testing_support::LoopbackServer page;
    NetworkExtension::SetUrl(page.Url());
    std::optional<bool> answer;
    NetworkExtension::CheckInternetConnection([&](bool online) { answer = online; });
    // No action given: the request still goes and nothing breaks.
    NetworkExtension::CheckInternetConnection(nullptr);
    EXPECT_TRUE(testing_support::StepWithNetwork(engine, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer, true);
    NetworkExtension::SetUrl("");
}

} // namespace
