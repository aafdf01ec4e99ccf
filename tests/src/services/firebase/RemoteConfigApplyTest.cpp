/*
 * Follows remote values from a scripted fetch into the fields of a config object, and checks what
 * is left in the cache, the sink and the issue list. A test makes a GameTuning, starts a launch,
 * runs the start-up step and compares the fields with what was fetched, cached or authored. The
 * config is never handed to the launch, yet its fields change, so it has to exist before the step
 * applies the values.
 */
#include "FirebaseFixture.h"

#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteFloatField.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"

#include "tests/engine/storage/ScratchDirectory.h"

#include "engine/serialization/JsonRecord.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Orvex::Core::Firebase;
using Orvex::Core::Firebase::testing::FirebaseFixture;
using Orvex::Core::RemoteConfigs::RemoteConfig;
using Orvex::Core::RemoteConfigs::RemoteFieldList;
using Orvex::Core::RemoteConfigs::RemoteFieldTable;
using Outcome = sdk::FirebaseScenario::FetchOutcome;
using engine::Log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace Attributes = Orvex::Core::RemoteConfigs::Attributes;

// A base config with a duration and a derived one with its own fields, so the order of
// application (base class first) shows in the applied keys.
class BaseTuning : public RemoteConfig {
public:
    float m_timeout = 30.0f;

    static const engine::FieldTable<BaseTuning>& Fields()
    {
        static const auto table = engine::FieldTable<BaseTuning>{}.Add("m_timeout", &BaseTuning::m_timeout);
        return table;
    }
    const RemoteFieldList& RemoteFields() const override
    {
        // Ties a member, under the name it has in Fields(), to a remote key and a parser:
        // m_timeout is filled from the text under "timeout".
        static const auto table = RemoteFieldTable<BaseTuning>(Fields()).Add("m_timeout", std::make_shared<Attributes::RemoteFloatField>("timeout"));
        return table;
    }
};

class GameTuning : public BaseTuning {
public:
    int m_spins = 3;
    bool m_inOrder = false;

    static const engine::FieldTable<GameTuning>& Fields()
    {
        static const auto table = engine::FieldTable<GameTuning>{BaseTuning::Fields()}
                                      .Add("m_spins", &GameTuning::m_spins)
                                      .Add("m_inOrder", &GameTuning::m_inOrder);
        return table;
    }
    const RemoteFieldList& RemoteFields() const override
    {
        // The base rows go in first and the own ones are appended, which gives the order timeout,
        // spins, in_order. The base list is asked from a temporary BaseTuning but refers to a
        // function-local static, so it stays valid once the temporary is gone.
        static const auto table = RemoteFieldTable<GameTuning>(Fields(), BaseTuning().RemoteFields())
                                      .Add("m_spins", std::make_shared<Attributes::RemoteIntField>("spins"))
                                      .Add("m_inOrder", std::make_shared<Attributes::RemoteBoolField>("in_order"));
        return table;
    }
};

// Puts the service in front of the event name, so that an assertion also pins down which manager
// sent it.
std::vector<std::string> Events(const sdk::RecordingAnalyticsSink& sink)
{
    std::vector<std::string> events;
    for (const auto& record : sink.Records()) events.push_back(record.service + " " + record.event);
    return events;
}

} // namespace

TEST_F(FirebaseFixture, AFetchInTimeAppliesEveryFieldBaseClassFirstAndCachesTheTexts)
{
    GameTuning tuning;
    // Two seconds lie well inside the ten-second wait, so this fetch counts as in time.
    auto launch = Start(Fetching(Outcome::Success, 2.0, {{"timeout", "12.5"}, {"spins", "7"}, {"in_order", "True"}}));
    ASSERT_TRUE(RunWaiter(*launch));

    EXPECT_LT(engine.Time().Elapsed(), 3.0); // as soon as the fetch ended, not at the time-out
    // 12.5 has an exact float form, so plain equality is enough.
    EXPECT_EQ(tuning.m_timeout, 12.5f);
    EXPECT_EQ(tuning.m_spins, 7);
    EXPECT_TRUE(tuning.m_inOrder);
    EXPECT_THAT(launch->manager->AppliedKeys(), ElementsAre("timeout", "spins", "in_order"));
    // The cache holds the texts as received, "True" included, sorted by key and not in the order
    // of application.
    EXPECT_EQ(store.GetString("firebase_default_config"), R"({"in_order":"True","spins":"7","timeout":"12.5"})");
    EXPECT_THAT(Events(sink), ElementsAre("any remote_config_applied"));
}

TEST_F(FirebaseFixture, ATextThatDoesNotParseTakesTheCachedValueAndIsReportedOnce)
{
    store.SetString("firebase_default_config", R"({"spins":"7"})");
    GameTuning tuning;
    // The list is static and outlives a launch, so earlier tests in the same process may have
    // added to it; only its growth by one is compared.
    const std::size_t issuesBefore = FirebaseEventsHandler::AffectedParameters().size();
    auto launch = Start(Fetching(Outcome::Success, 0.0, {{"spins", "abc"}}));
    ASSERT_TRUE(RunWaiter(*launch));

    // The cached 7 wins over the authored 3, and "abc" does not overwrite the good text in the
    // cache.
    EXPECT_EQ(tuning.m_spins, 7);
    EXPECT_EQ(tuning.m_timeout, 30.0f); // no remote text and no cached one: as authored, no issue
    EXPECT_EQ(store.GetString("firebase_default_config"), R"({"spins":"7"})");
    const auto& issues = FirebaseEventsHandler::AffectedParameters();
    ASSERT_EQ(issues.size(), issuesBefore + 1);
    EXPECT_EQ(issues.back().ParameterName, "spins");
    EXPECT_EQ(issues.back().ReceivedValue, "abc");
    EXPECT_EQ(issues.back().AppliedValue, "7");
    // With an unreadable value the launch announces remote_config_received in place of
    // remote_config_applied.
    EXPECT_THAT(Events(sink), ElementsAre("any remote_config_received"));
    // The issue line, and the same text as a non-fatal report.
    EXPECT_TRUE(log.Contains(Level::Error, R"("parametername":"spins","receivedvalue":"abc","appliedvalue":"7")"));
    ASSERT_EQ(launch->firebase.NonFatals().size(), 1u);
    EXPECT_THAT(launch->firebase.NonFatals()[0], HasSubstr("[remote_config_issue]: {\"applicationversion\":"));
}

TEST_F(FirebaseFixture, AFetchAfterTheWaitIsATimeOutThatAppliesThePreviousLaunchsValues)
{
    // Declared first so that it outlives both launches, and assigned before Start, which passes
    // the path to each launch's SDK.
    engine::testing::ScratchDirectory directory;
    sdkDirectory = directory.Path();
    {
        GameTuning tuning;
        auto first = Start(Fetching(Outcome::Success, 0.0, {{"spins", "5"}}));
        ASSERT_TRUE(RunWaiter(*first));
        EXPECT_EQ(tuning.m_spins, 5);
    }
    sink.Clear();
    // A fresh object begins at the authored 3, so the 5 found below must have been carried over
    // from the first launch.
    GameTuning tuning;
    // The fetch takes 12 seconds against a wait of 10, so the step ends first; the 180 frames
    // further down cover the two seconds that remain.
    auto second = Start(Fetching(Outcome::Success, 12.0, {{"spins", "9"}}));
    ASSERT_TRUE(RunWaiter(*second));

    const double firstLaunchEnd = 0.2; // the first launch's few frames
    // The engine's clock runs on across launches, so the first launch's time is part of the sum.
    EXPECT_NEAR(engine.Time().Elapsed(), firstLaunchEnd + 10.0, 0.2);
    EXPECT_EQ(tuning.m_spins, 5);
    EXPECT_THAT(Events(sink), ElementsAre("any remote_config_timeout"));
    // The late fetch still lands, for the launch after.
    engine.StepFrames(180);
    EXPECT_EQ(second->manager->GetConfig("spins"), "9");
}

TEST_F(FirebaseFixture, RemoteConfigSwitchedOffChangesNothingAndAnnouncesNothing)
{
    GameTuning tuning;
    FirebaseConfig disabled;
    std::string error;
    ASSERT_TRUE(engine::JsonRecord::FromText(R"({"m_isRemoteConfigEnable": false})", disabled, error)) << error;
    auto launch = Start(Fetching(Outcome::Success, 0.0, {{"spins", "9"}}), disabled);
    // Two frames are enough, because the step does not wait for a fetch when remote config is off.
    ASSERT_TRUE(RunWaiter(*launch, 2));
    EXPECT_EQ(tuning.m_spins, 3);
    EXPECT_FALSE(store.HasKey("firebase_default_config"));
    EXPECT_THAT(Events(sink), IsEmpty());
}
