/*
 * Checks the depth limit of the JSON reader and the escaping of text bound for a log line. Input
 * nested past the limit is expected to get the depth message even when it is also malformed. Other
 * errors have to stay short and free of terminal controls, and PrintableText and QuotedText are
 * then tested for that escaping on their own.
 */
#include "engine/serialization/JsonText.h"
#include "engine/serialization/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(std::size_t depth)
{
    std::string text(depth, '[');
    text.append(depth, ']');
    return text;
}

TEST(JsonTextTest, NestingIsCountedOutsideStringsOnly)
{
    EXPECT_EQ(engine::JsonText::NestingDepth("1"), 0u);
    EXPECT_EQ(engine::JsonText::NestingDepth(R"({"a": [1, {"b": []}], "c": {}})"), 4u);
    // Brackets inside a string are skipped, past an escaped quote too, and the escaped backslash
    // does not hide the quote that ends the second string. Only the outer array counts.
    EXPECT_EQ(engine::JsonText::NestingDepth(R"(["[[[\"{{", "\\"])"), 1u);
    // Stray closers do not take the count below zero, so the last brace still gives 1.
    EXPECT_EQ(engine::JsonText::NestingDepth("]]]{"), 1u);
}

TEST(JsonTextTest, ParseRefusesTextNestedPastTheLimit)
{
    nlohmann::ordered_json json;
    std::string error;
    EXPECT_TRUE(engine::JsonText::Parse(Nested(engine::JsonText::MaxDepth), json, error)) << error;
    EXPECT_FALSE(engine::JsonText::Parse(Nested(100'000), json, error));
    EXPECT_EQ(error, "JSON nested 100000 levels deep; at most 512 are read");
    EXPECT_FALSE(engine::JsonText::Parse(std::string(100'000, '{'), json, error));
    // Depth is what refuses text that is also malformed, wherever the fault sits.
    EXPECT_FALSE(engine::JsonText::Parse("x" + Nested(600), json, error));
    EXPECT_EQ(error, "JSON nested 600 levels deep; at most 512 are read");
    EXPECT_FALSE(engine::JsonText::Parse(Nested(600) + "x", json, error));
    EXPECT_EQ(error, "JSON nested 600 levels deep; at most 512 are read");
}

// The parser quotes what it stopped at; a huge or hostile stored value must not reach the log whole.
TEST(JsonTextTest, ParseErrorsAreShortAndPrintable)
{
    nlohmann::ordered_json json;
    std::string error;
    // The raw escape byte and the missing closing quote each make this malformed; \xc2\x9b is a
    // control character spelled as valid UTF-8.
    const std::string hostile = "\"\x1b[31m\xc2\x9b" + std::string(5'000'000, 'a');
    EXPECT_FALSE(engine::JsonText::Parse(hostile, json, error));
    EXPECT_LT(error.size(), 400u);
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_EQ(error.find("\xc2\x9b"), std::string::npos) << error;
    EXPECT_NE(error.find("malformed JSON"), std::string::npos);
}

TEST(JsonTextTest, PrintableTextEscapesWhatCouldBreakALineOrDriveATerminal)
{
    const struct {
        std::string text;
        std::string printable;
    } cases[] = {
        {"Modules.Core.User", "Modules.Core.User"},
        {"two\nlines\ttab\rback\\slash", "two\\nlines\\ttab\\rback\\\\slash"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"h\xc3\xa9llo \xe2\x98\x83", "h\xc3\xa9llo \xe2\x98\x83"},
        {"c1 \xc2\x9b broken \xff\xc3 overlong \xc0\xaf", "c1 \\xc2\\x9b broken \\xff\\xc3 overlong \\xc0\\xaf"},
        {"say \"hi\"", "say \"hi\""},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(engine::PrintableText(text), printable);
    EXPECT_EQ(engine::QuotedText("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
    // The limit of 4 counts bytes of the text, and the note gives the size before the cut.
    EXPECT_EQ(engine::QuotedText(std::string(5'000'000, 'x'), 4), "\"xxxx\"... (5000000 bytes in all)");
}

} // namespace
