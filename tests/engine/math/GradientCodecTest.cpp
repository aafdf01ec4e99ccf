/*
 * Round-trips a gradient through JSON text, then feeds the reader malformed JSON and compares the
 * exact error text. Both tests read through one helper, which runs the read inside a context and
 * hands back the verdict and the message. Reading merges into the gradient it is given, so the
 * second read of the first test builds on what the first one left there.
 */
#include "engine/serialization/codecs/GradientCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

bool ReadGradient(const Json& in, Gradient& gradient, std::string& error)
{
    JsonReadContext context;
    const bool read = context.Run([&] { return context.Read(in, gradient); });
    error = context.Error();
    return read;
}

TEST(GradientCodecTest, AStepGradientSurvivesTextAndLeftOutMembersStay)
{
    Gradient steps;
    steps.colorKeys = {{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 0.5f}};
    steps.alphaKeys = {{1.0f, 0.0f}, {0.25f, 1.0f}};
    steps.mode = GradientMode::Fixed;
    Json written;
    JsonCodec<Gradient>::Write(steps, written);

    Gradient read;
    std::string error;
    ASSERT_TRUE(ReadGradient(Json::parse(written.dump()), read, error)) << error;
    EXPECT_EQ(read.mode, GradientMode::Fixed);
    ASSERT_EQ(read.colorKeys.size(), 2u);
    EXPECT_EQ(read.colorKeys[1].color, (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(read.colorKeys[1].time, 0.5f);
    EXPECT_EQ(read.Evaluate(0.3f), steps.Evaluate(0.3f));
    // 0.8 lies between the alpha keys at 0 and 1. A fixed gradient takes the later one, 0.25,
    // where blending would give 0.4.
    EXPECT_FLOAT_EQ(read.Evaluate(0.8f).a, 0.25f);

    // An empty list is not the same as an absent one: it clears the alpha keys, while the colours
    // and the mode stay as they were.
    ASSERT_TRUE(ReadGradient(Json::parse(R"({"alphaKeys": []})"), read, error)) << error;
    EXPECT_EQ(read.colorKeys.size(), 2u);
    EXPECT_TRUE(read.alphaKeys.empty());
    EXPECT_EQ(read.mode, GradientMode::Fixed);
}

TEST(GradientCodecTest, BadGradientsAreRefusedNamingTheValue)
{
    struct Case {
        const char* json;
        std::string error;
    };
    // The paths are JSON pointers with indices from zero, so '/alphaKeys/1' is the second key and
    // '' is the whole document.
    const std::vector<Case> cases = {
        {R"([])", R"(JSON value at '': expected {"colorKeys": [...], "alphaKeys": [...]}, found an array)"},
        {R"({"colorKeys": [{"time": 0}]})", R"(JSON value at '/colorKeys/0': a colour key needs a "color")"},
        {R"({"alphaKeys": [{"alpha": 1}]})", R"(JSON value at '/alphaKeys/0': a gradient key needs a "time")"},
        {R"({"alphaKeys": [{"alpha": 1, "time": 1}, {"alpha": 0, "time": 0.5}]})",
            "JSON value at '/alphaKeys/1': keys go in ascending time, but this one at 0.5 follows one at 1"},
        {R"({"mode": 2})", "JSON value at '/mode': a gradient mode is 0 (blend) or 1 (fixed), not 2"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.json);
        Gradient gradient;
        std::string error;
        EXPECT_FALSE(ReadGradient(Json::parse(bad.json), gradient, error));
        EXPECT_EQ(error, bad.error);
    }
}

} // namespace
