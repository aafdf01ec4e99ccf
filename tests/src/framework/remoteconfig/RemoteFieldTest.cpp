/*
 * Checks the parsing rules of the remote field kinds in isolation, without a config object around
 * them. One table runs texts through TryParse for bool, int, float, enum and JSON fields and
 * compares both the returned flag and the value written out. A second test covers JSON nested so
 * deeply that it must be refused with an error, and the deepest nesting that is still read.
 * TryParse writes its output on failure too, so callers have to look at the flag.
 */
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteEnumField.h"
#include "framework/remoteconfig/attributes/RemoteFloatField.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

#include <memory>
#include <vector>

using namespace Orvex::Core::RemoteConfigs::Attributes;
using Json = nlohmann::ordered_json;

namespace {

enum class WeaponLogic { Random = 0, Fixed = 1, Album = 2 };

TEST(RemoteFieldTest, ParseRulesOfEveryKind)
{
    const RemoteBoolField boolField("bool");
    const RemoteIntField intField("int");
    const RemoteFloatField floatField("float");
    // Names are matched exactly against this list: "album", " Fixed" with its leading space and
    // the number "1" are all refused.
    const RemoteEnumField<WeaponLogic> enumField("enum", {{"Random", WeaponLogic::Random}, {"Fixed", WeaponLogic::Fixed}, {"Album", WeaponLogic::Album}});
    const RemoteJSONField<std::vector<int>> jsonField("json");

    // Several rows sit right at a limit. 2147483647 is the largest int and one more is refused,
    // not wrapped. For floats 1e-50 is too small and reads as 0, while 1e39 is too large and is
    // refused. Commas in a float are group separators and are dropped, so "1,5" is 15 and not 1.5.
    const struct {
        // The rows refer to the fields by their base class, so one table can mix the kinds. The
        // fields must outlive the table.
        const RemoteField& field;
        // Some texts are written as two adjacent literals because a hex escape takes every hex
        // digit that follows it. In "\xA4" "5" the break keeps the 5 a character of its own.
        const char* text;
        bool accepted;
        Json value; // on failure: the kind's neutral value
    } cases[] = {
        {boolField, " TRUE ", true, true},
        {boolField, "\tfalse\n", true, false},
        {boolField, "FaLsE", true, false},
        {boolField, "1", false, false},
        {boolField, "yes", false, false},
        {boolField, "tr ue", false, false},
        {boolField, "", false, false},

        {intField, "+7", true, 7},
        {intField, " -12 ", true, -12},
        {intField, "2147483647", true, 2147483647},
        {intField, "-2147483648", true, -2147483648LL},
        {intField, "2147483648", false, 0},
        {intField, "-2147483649", false, 0},
        {intField, "99999999999999999999", false, 0},
        {intField, "7.0", false, 0},
        {intField, "1e3", false, 0},
        {intField, "+ 7", false, 0},
        {intField, "0x10", false, 0},
        {intField, "-", false, 0},
        {intField, "", false, 0},

        {floatField, "1.5", true, 1.5},
        {floatField, " -2 ", true, -2.0},
        {floatField, "1,000.25", true, 1000.25},
        {floatField, "1,5", true, 15.0},
        {floatField, "3e2", true, 300.0},
        {floatField, "2.5E-1", true, 0.25},
        {floatField, "(1.5)", true, -1.5},
        {floatField, "2-", true, -2.0},
        {floatField, "\xC2\xA4" "5", true, 5.0},
        {floatField, "-\xC2\xA4 5", true, -5.0},
        {floatField, "5 \xC2\xA4", true, 5.0},
        {floatField, ".5", true, 0.5},
        {floatField, "5.", true, 5.0},
        {floatField, "1e-50", true, 0.0},
        {floatField, "0.1", true, 0.1},
        {floatField, "abc", false, 0.0},
        {floatField, "", false, 0.0},
        {floatField, "- 2", false, 0.0},
        {floatField, "--1", false, 0.0},
        {floatField, "-(1)", false, 0.0},
        {floatField, "(1.5", false, 0.0},
        {floatField, ",5", false, 0.0},
        {floatField, "1.2.3", false, 0.0},
        {floatField, "1e", false, 0.0},
        {floatField, "1e39", false, 0.0},
        // The shortest text of the largest float lies a little above it and still reads as it
        // (a float is given as the double of its shortest text).
        {floatField, "3.4028235e38", true, 3.4028235e38},
        {floatField, "-3.4028235e+38", true, -3.4028235e38},
        {floatField, "3.4028236e38", false, 0.0},
        {floatField, "1e-45", true, 1e-45},
        {floatField, "NaN", false, 0.0},
        {floatField, "Infinity", false, 0.0},
        {floatField, "\xC2\xA4" "5\xC2\xA4", false, 0.0},

        {enumField, "Album", true, 2},
        {enumField, "Random", true, 0},
        {enumField, "album", false, nullptr},
        {enumField, " Fixed", false, nullptr},
        {enumField, "1", false, nullptr},
        {enumField, "Random, Fixed", false, nullptr},

        {jsonField, "[]", true, Json::array()},
        {jsonField, " [1, 2] ", true, Json::array({1, 2})},
        {jsonField, "null", true, nullptr},
        {jsonField, "   ", false, nullptr},
        {jsonField, "", false, nullptr},
        {jsonField, "[1,", false, nullptr},
        {jsonField, "{}", false, nullptr},
        {jsonField, "[\"a\"]", false, nullptr},
    };
    for (const auto& parseCase : cases) {
        SCOPED_TRACE(parseCase.field.Name() + " <" + parseCase.text + ">");
        // Starts with a value no field produces, so a refused text passes only if TryParse
        // overwrites it with the neutral value: false, 0, 0.0, or null for enum and JSON fields.
        Json value = "untouched";
        EXPECT_EQ(parseCase.field.TryParse(parseCase.text, value), parseCase.accepted);
        // Json compares integers and floating numbers by value, so this checks the number and not
        // how it is stored. The 0.1 row expects the double 0.1; a float merely widened to double
        // would be about 0.10000000149 and fail.
        EXPECT_EQ(value, parseCase.value);
    }
}

// Remote text comes from outside: nesting deep enough to exhaust the call stack is refused,
// with the key named, and nesting up to the limit still reads.
TEST(RemoteFieldTest, JsonNestedPastTheLimitIsRefusedWithTheKey)
{
    const RemoteJSONField<std::vector<int>> field("levels_config_list");
    // Builds depth opening characters followed by as many closing ones, so nested(3, '[', ']') is
    // "[[[]]]".
    const auto nested = [](std::size_t depth, char open, char close) {
        std::string text(depth, open);
        text.append(depth, close);
        return text;
    };
    // The limit is 512, so 513 is the first depth refused. The run of opening braces is not valid
    // JSON at any depth, yet it must be reported as nested too deeply, so the depth has to be
    // noticed before the text is dismissed as malformed.
    for (const std::string& text : {nested(100'000, '[', ']'), nested(513, '[', ']'), std::string(100'000, '{')}) {
        // A capture for each text keeps the error of an earlier one from satisfying the check.
        engine::LogCapture log;
        Json value;
        EXPECT_FALSE(field.TryParse(text, value));
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "The remote value of 'levels_config_list' is refused: its JSON is nested"));
    }
    engine::LogCapture log;
    Json value;
    // At exactly 512 levels the text is read and fails only because its elements are not ints,
    // which logs nothing.
    EXPECT_FALSE(field.TryParse(nested(512, '[', ']'), value)) << "a list of lists is not a list of ints";
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
