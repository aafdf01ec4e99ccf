/*
 * Compares the text of JsonTextWriter with two references: nlohmann's own dump(2) for layout, and
 * std::to_chars for the shortest digits of a float. Values go through JsonCodec into a JSON node,
 * from there to text, and in the round-trip tests back through the parser and JsonReadContext.
 * Finite values must come back unchanged, while nulls inside a document, NaN and infinity must be
 * flagged as values the text cannot hold.
 */
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using engine::JsonTextWriter;
using nlohmann::ordered_json;

namespace {

std::string WriteFloat(float value)
{
    ordered_json json;
    engine::JsonCodec<float>::Write(value, json);
    return JsonTextWriter::Write(json);
}

// "1.2500e+03" and "1250.0" both give "125".
std::string SignificantDigits(std::string_view text)
{
    std::string digits;
    // Without an exponent, find gives npos and substr keeps the whole text.
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    // For a zero such as "0.0" nothing but zeros is left, so this clears the string; the next
    // line's npos + 1 then wraps to 0 and leaves it empty.
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Everything but float digits must stay exactly nlohmann's dump(2), the format saves were written in.
TEST(JsonTextWriterTest, LaysOutLikeNlohmannDump)
{
    const auto document = ordered_json::parse(R"({
        "text": "plain", "escaped": "quote \" slash \\ tab \t line \n bell \u0007 del \u007f", "unicode": "h\u00e9llo \u2603",
        "numbers": [0, -1, 18446744073709551615, -9223372036854775808, 0.5, -0.0, 1e100, 123.456, 0.0001, 0.00001, 1e15, 1e16, 100.0],
        "flags": [true, false, null], "empty": { "array": [], "object": {} }, "nested": [[1, [2]], { "a": { "b": [] } }],
        "z": 1, "a": 2
    })");
    EXPECT_EQ(JsonTextWriter::Write(document), document.dump(2));
    EXPECT_EQ(JsonTextWriter::Write(ordered_json::object()), "{}");
    // Invalid UTF-8 becomes the replacement character U+FFFD. dump(2) would throw on this byte, so
    // the expected bytes are spelled out.
    EXPECT_EQ(JsonTextWriter::Write(ordered_json("\xff")), "\"\xef\xbf\xbd\"");
}

// A save refuses text that would not read back as it was; the same walk that prints says so.
TEST(JsonTextWriterTest, NotesValuesTheTextCannotHoldAsTheyAre)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<ordered_json, bool> cases[] = {
        {ordered_json::parse(R"({"a": [1, "x", {"b": true}], "c": {}, "d": []})"), false},
        {ordered_json(), false}, // a whole document that is null is its writer's business
        {ordered_json::parse(R"({"list": [1, null]})"), true},
        {ordered_json::parse(R"({"map": {"deep": {"key": null}}})"), true},
        {ordered_json{{"a", {{"b", {1.0, nan}}}}}, true},
        {ordered_json{{"a", -infinity}}, true},
        {ordered_json(infinity), true},
    };
    for (const auto& [document, unwritable] : cases) {
        // Starting from the opposite of the expected answer shows that Write sets the flag both
        // ways and does not merely leave it alone.
        bool holdsUnwritable = !unwritable;
        EXPECT_EQ(JsonTextWriter::Write(document, holdsUnwritable), JsonTextWriter::Write(document)) << document.dump();
        EXPECT_EQ(holdsUnwritable, unwritable) << document.dump();
    }
}

TEST(JsonTextWriterTest, FloatsGetTheirShortestDigits)
{
    // 34052712.0f gives "34052710.0" because floats of this size are 4 apart: 34052710 lies
    // halfway between 34052708 and 34052712, and the tie goes to the even mantissa, which is
    // 34052712. Seven digits are thus enough to read the value back.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {2.0f, "2.0"}, {0.0f, "0.0"}, {-0.0f, "-0.0"}, {-1.25f, "-1.25"}, {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216.0"}, {34052712.0f, "34052710.0"}, {0.001f, "0.001"}, {1e-7f, "1e-07"}, {3.217489e-33f, "3.217489e-33"},
        {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(WriteFloat(value), text);
}

// A sweep over the float range, including the values nlohmann alone prints too long.
TEST(JsonTextWriterTest, FloatTextIsTheShortestRoundTripFormAcrossTheRange)
{
    // Walks the bit patterns from the smallest positive normal float up to, but not including,
    // infinity. The odd step also varies the low mantissa bits, at about 34,500 samples.
    for (std::uint32_t bits = 0x00800000u; bits < 0x7f800000u; bits += 0x0000f0f1u) {
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        const std::string written = WriteFloat(value);
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof(shortest), value, std::chars_format::scientific).ptr;
        ASSERT_EQ(SignificantDigits(written), SignificantDigits(std::string_view(shortest, end - shortest))) << written;

        float loaded = 0.0f;
        engine::JsonReadContext context;
        ASSERT_TRUE(context.Read(ordered_json::parse(written), loaded));
        ASSERT_EQ(loaded, value) << written;
    }
}

// Compares bit patterns since == treats 0.0 and -0.0 as equal and would miss a lost sign. The
// ASSERT leaves only this helper, so the caller goes on to its next value.
template <class T, class Bits>
void ExpectReadsBackBitForBit(T value)
{
    ordered_json json;
    engine::JsonCodec<T>::Write(value, json);
    const std::string written = JsonTextWriter::Write(json);
    T loaded{};
    engine::JsonReadContext context;
    ASSERT_TRUE(context.Read(ordered_json::parse(written), loaded)) << written << ": " << context.Error();
    EXPECT_EQ(std::bit_cast<Bits>(loaded), std::bit_cast<Bits>(value)) << written;
}

// Whatever the writer emits the reader takes back: a value it refused would reset a whole record.
TEST(JsonTextWriterTest, EveryWrittenFloatAndDoubleReadsBackBitForBit)
{
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    for (const float value : {Float::max(), Float::lowest(), std::nextafter(Float::max(), 0.0f), Float::min(), -Float::min(),
             Float::denorm_min(), -Float::denorm_min(), 0.0f, -0.0f})
        ExpectReadsBackBitForBit<float, std::uint32_t>(value);
    for (const double value : {Double::max(), Double::lowest(), Double::min(), Double::denorm_min(), -Double::denorm_min(), 0.0, -0.0})
        ExpectReadsBackBitForBit<double, std::uint64_t>(value);

    // The fixed seed gives the same samples on each run, so a failure can be repeated.
    std::mt19937_64 random(26);
    for (int sample = 0; sample < 20'000; ++sample) {
        const std::uint64_t bits = random();
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const auto wide = std::bit_cast<double>(bits);
        // Random bits can also spell NaN or infinity, which JSON has no number for.
        if (std::isfinite(single)) ExpectReadsBackBitForBit<float, std::uint32_t>(single);
        if (std::isfinite(wide)) ExpectReadsBackBitForBit<double, std::uint64_t>(wide);
    }
}

} // namespace
