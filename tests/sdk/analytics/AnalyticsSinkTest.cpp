/*
 * Checks the two analytics sinks, one that keeps events in memory and one that appends them to a
 * file as JSON lines. Both are given the same mixed parameters and compared with the same expected
 * line, which ties their output to one format. The file tests work in scratch directories and read
 * the file back to see when and how lines arrive.
 */
#include "sdk/analytics/JsonLinesAnalyticsSink.h"
#include "sdk/analytics/RecordingAnalyticsSink.h"

#include "engine/log/LogCapture.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using engine::LogCapture;
using engine::Log::Level;
using engine::testing::ReadFile;
using engine::testing::ScratchDirectory;
using nlohmann::ordered_json;
using sdk::AnalyticsRecord;
using sdk::JsonLinesAnalyticsSink;
using sdk::RecordingAnalyticsSink;
using testing::ElementsAre;

namespace {

// Members out of alphabetical order and of every kind, so a sorted or retyped write shows.
ordered_json MixedParameters()
{
    // ordered_json keeps members in insertion order, where the plain json type would sort them by
    // key. The order of these assignments must therefore match MixedLine.
    ordered_json parameters = ordered_json::object();
    parameters["placement"] = "revive";
    parameters["coins"] = 12.5;
    parameters["level_number"] = 3;
    parameters["is_win"] = true;
    parameters["nothing"] = nullptr;
    return parameters;
}

constexpr const char* MixedLine = R"({"service":"amplitude","event":"level_end","parameters":)"
                                  R"({"placement":"revive","coins":12.5,"level_number":3,"is_win":true,"nothing":null}})";

} // namespace

TEST(AnalyticsSinkTest, RecordingSinkKeepsEventsInArrivalOrderPerService)
{
    RecordingAnalyticsSink sink;
    sink.LogEvent("amplitude", "level_end", MixedParameters());
    sink.LogEvent("facebook", "level_end", ordered_json::object());
    sink.LogEvent("amplitude", "offer_show_popup", ordered_json{{"popup_name", "x"}});

    ASSERT_EQ(sink.Records().size(), 3u);
    EXPECT_EQ(sink.Records()[1], (AnalyticsRecord{"facebook", "level_end", ordered_json::object()}));
    // Filtering by service keeps the order of arrival: the facebook event between the two
    // amplitude ones is skipped.
    const auto amplitude = sink.RecordsOf("amplitude");
    ASSERT_EQ(amplitude.size(), 2u);
    EXPECT_EQ(amplitude[0].event, "level_end");
    EXPECT_EQ(amplitude[1].event, "offer_show_popup");
    EXPECT_EQ(sink.Lines()[0], MixedLine);

    sink.Clear();
    EXPECT_TRUE(sink.Records().empty());
}

TEST(AnalyticsSinkTest, FileSinkAppendsOneTypedLinePerEventAcrossRuns)
{
    ScratchDirectory directory;
    {
        // The scope ends this sink before the next one opens the same directory, which stands for
        // a second run. The final comparison holds both lines, so opening must append rather than
        // truncate.
        const auto sink = JsonLinesAnalyticsSink::Open(directory.Path());
        ASSERT_NE(sink, nullptr);
        EXPECT_EQ(sink->Path(), directory / "analytics.jsonl");
        sink->LogEvent("amplitude", "level_end", MixedParameters());
        // Written at once, not when the sink closes.
        EXPECT_EQ(ReadFile(sink->Path()), std::string(MixedLine) + "\n");
    }
    {
        const auto sink = JsonLinesAnalyticsSink::Open(directory.Path());
        ASSERT_NE(sink, nullptr);
        sink->LogEvent("facebook", "ad_banner_show", ordered_json::object());
    }
    EXPECT_EQ(ReadFile(directory / "analytics.jsonl"),
        std::string(MixedLine) + "\n" + R"({"service":"facebook","event":"ad_banner_show","parameters":{}})" + "\n");
}

TEST(AnalyticsSinkTest, BrokenTextIsReplacedRatherThanThrown)
{
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that the string ends
    // without completing. The JSON library's default dump throws on either; here each becomes
    // U+FFFD, the bytes EF BF BD.
    const AnalyticsRecord record{"amplitude", "name\xff", ordered_json{{"text", "a\xc3"}}};
    EXPECT_EQ(record.ToJsonLine(), "{\"service\":\"amplitude\",\"event\":\"name\xEF\xBF\xBD\",\"parameters\":{\"text\":\"a\xEF\xBF\xBD\"}}");
}

TEST(AnalyticsSinkTest, FileSinkThatCannotOpenIsNullAndLogged)
{
    ScratchDirectory directory;
    LogCapture log;
    // The parent folder "missing" does not exist either. Open reports the failure through a null
    // result and a logged error, so callers have to test the pointer.
    EXPECT_EQ(JsonLinesAnalyticsSink::Open(directory / "missing" / "deeper"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "cannot open the event log"));
}
