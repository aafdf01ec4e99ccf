/*
 * Checks that animation curves survive being written to JSON text and read back, and that
 * malformed curves are refused with an error naming the exact place. Reading goes through one
 * helper that runs the codec in a read context and hands back both the result and the error text.
 */
#include "engine/serialization/codecs/AnimationCurveCodec.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

bool ReadCurve(const Json& in, AnimationCurve& curve, std::string& error)
{
    JsonReadContext context;
    const bool read = context.Run([&] { return context.Read(in, curve); });
    error = context.Error();
    return read;
}

TEST(AnimationCurveCodecTest, AStepCurveSurvivesTextAndShortKeysAreFlat)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Each key lists time, value, in tangent and out tangent.
    const AnimationCurve step{{{0.0f, 1.0f, 0.0f, infinity}, {0.5f, 3.0f, -infinity, 0.25f}, {1.0f, 2.0f, 0.1f, 0.0f}}};
    Json written;
    JsonCodec<AnimationCurve>::Write(step, written);
    // JSON has no literal for infinity, so these tangents are written as strings.
    EXPECT_EQ(written["keys"][0]["outTangent"], "Infinity");
    EXPECT_EQ(written["keys"][1]["inTangent"], "-Infinity");

    AnimationCurve read;
    std::string error;
    // Dumping and parsing again matters: an infinity kept as a number would survive in memory but
    // not in text.
    ASSERT_TRUE(ReadCurve(Json::parse(written.dump()), read, error)) << error;
    ASSERT_EQ(read.keys.size(), 3u);
    EXPECT_EQ(read.keys[0].outTangent, infinity);
    EXPECT_EQ(read.keys[1].inTangent, -infinity);
    EXPECT_FLOAT_EQ(read.keys[2].inTangent, 0.1f);
    EXPECT_FLOAT_EQ(read.Evaluate(0.4f), 1.0f); // held by the step
    EXPECT_FLOAT_EQ(read.Evaluate(0.75f), step.Evaluate(0.75f));

    // Reads into the curve already filled above, whose second key had an in tangent of -infinity;
    // the zero below shows that old keys are replaced and omitted tangents become flat.
    ASSERT_TRUE(ReadCurve(Json::parse(R"({"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]})"), read, error)) << error;
    EXPECT_FLOAT_EQ(read.keys[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(read.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveCodecTest, BadCurvesAreRefusedNamingTheValue)
{
    struct Case {
        const char* json;
        std::string error;
    };
    // The quoted location is a JSON pointer: empty for the root, '/keys/1' for the second key.
    // Out-of-order keys are reported at the later one.
    const std::vector<Case> cases = {
        {R"([{"time": 0, "value": 0}])", R"(JSON value at '': expected {"keys": [...]}, found an array)"},
        {R"({"keys": [{"time": 0}]})", R"(JSON value at '/keys/0': a key needs a "time" and a "value")"},
        {R"({"keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]})",
            "JSON value at '/keys/1': keys go in ascending time, but this one at 0.5 follows one at 1"},
        {R"({"keys": [{"time": 0, "value": 0, "inTangent": "steep"}]})",
            R"(JSON value at '/keys/0/inTangent': expected a number, "Infinity" or "-Infinity", found "steep")"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.json);
        AnimationCurve curve;
        std::string error;
        EXPECT_FALSE(ReadCurve(Json::parse(bad.json), curve, error));
        EXPECT_EQ(error, bad.error);
    }
}

} // namespace
