/*
 * Checks how a Firebase scenario is read from JSON and how FirebaseSdk behaves when run from one.
 * The parser tests cover accepted values and refusals with their messages. The SDK tests hand a
 * scratch directory to the SDK and look at what it leaves there: activated values that a later
 * instance picks up, and a log of non-fatal reports. Fetching takes simulated time, so that test
 * steps the engine until the callbacks have run.
 */
#include "sdk/firebase/FirebaseScenario.h"
#include "sdk/firebase/FirebaseSdk.h"

#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using sdk::FirebaseScenario;
using sdk::FirebaseSdk;
using Outcome = FirebaseScenario::FetchOutcome;

TEST(FirebaseScenarioTest, TheShippedSampleReadsAndNonTextValuesBecomeTheirJson)
{
    std::ifstream stream(engine::ContentFolder::Default() / "scenarios/remote-config/sample.json");
    const std::string sample{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::string error;
    const auto scenario = FirebaseScenario::FromJson(sample, error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->fetch, Outcome::Success);
    EXPECT_TRUE(scenario->DependenciesAvailable());
    EXPECT_EQ(scenario->values.at("group_id"), "group_b");

    // Text is stored without quotes, while other kinds are stored as compact JSON: 3 becomes "3"
    // and [1, 2] becomes "[1,2]".
    const auto typed = FirebaseScenario::FromJson(R"({"values": {"count": 3, "list": [1, 2], "text": "x"}})", error);
    ASSERT_TRUE(typed) << error;
    EXPECT_EQ(typed->values.at("count"), "3");
    EXPECT_EQ(typed->values.at("list"), "[1,2]");
    EXPECT_EQ(typed->values.at("text"), "x");
    EXPECT_EQ(typed->fetch, Outcome::Failure); // unless told otherwise the fetch fails at once
}

TEST(FirebaseScenarioTest, AnythingElseIsRefusedWithTheMemberNamed)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Text that does not parse and a root of the wrong kind share one message. Unknown members are
    // refused too, so a misspelt name cannot pass unnoticed.
    for (const Case& refused : {Case{"[]", "not a JSON object"}, Case{"{", "not a JSON object"},
             Case{R"({"fetch": "later"})", "'fetch'"}, Case{R"({"fetch_delay": -1})", "'fetch_delay'"},
             Case{R"({"values": []})", "'values'"}, Case{R"({"extra": 1})", "'extra'"}}) {
        std::string error;
        EXPECT_FALSE(FirebaseScenario::FromJson(refused.text, error)) << refused.text;
        EXPECT_THAT(error, ::testing::HasSubstr(refused.error)) << refused.text;
    }
}

TEST(FirebaseSdkTest, ActivatedValuesAreKeptForTheNextLaunchAndAnUnreadableFileIsLogged)
{
    engine::Engine engine;
    engine::testing::ScratchDirectory directory;
    FirebaseScenario scenario;
    scenario.fetch = Outcome::Success;
    scenario.fetchDelay = 1.0;
    scenario.values = {{"spins", "7"}};
    {
        FirebaseSdk firebase(scenario, nullptr, directory.Path());
        bool activated = false;
        // Activation is chained inside the fetch callback, because fetched values only take effect
        // once activated. With a fetch delay of 1.0 this needs frames, so the read just below
        // still comes before it.
        firebase.FetchAsync(0.0, [&](Outcome) { firebase.ActivateAsync([&](bool) { activated = true; }); });
        EXPECT_EQ(firebase.GetValue("spins"), "");
        ASSERT_TRUE(engine.StepUntil([&] { return activated; }, 120));
        EXPECT_EQ(firebase.GetValue("spins"), "7");
    }
    // This instance has a default scenario, which holds no values and never fetches here, so the 7
    // can only come from the directory.
    EXPECT_EQ(FirebaseSdk(FirebaseScenario{}, nullptr, directory.Path()).GetValue("spins"), "7");

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next instance reads it.
    std::ofstream(directory / FirebaseSdk::ActivatedFileName) << "{broken";
    engine::LogCapture log;
    EXPECT_EQ(FirebaseSdk(FirebaseScenario{}, nullptr, directory.Path()).GetValue("spins"), "");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "unreadable"));
}

TEST(FirebaseSdkTest, NonFatalReportsAreAppendedToTheCrashLog)
{
    engine::Engine engine;
    engine::testing::ScratchDirectory directory;
    FirebaseSdk firebase(FirebaseScenario{}, nullptr, directory.Path());
    firebase.LogNonFatal("[remote_config_issue]: {}");
    firebase.LogNonFatal("second");
    // The SDK is still alive while the file is read, so each report must have reached the disk by
    // the time LogNonFatal returns. Each is one JSON object on its own line, with the braces in
    // the message kept as text.
    std::ifstream stream(directory / FirebaseSdk::CrashesFileName);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "{\"kind\":\"non_fatal\",\"message\":\"[remote_config_issue]: {}\"}\n{\"kind\":\"non_fatal\",\"message\":\"second\"}\n");
}
