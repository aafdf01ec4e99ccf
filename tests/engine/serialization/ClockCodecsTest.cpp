/*
 * Checks the text forms in which points in time and time spans are stored. `Written` and `ReadsAs`
 * call the codecs directly, so the tables below can pair a value with its exact text and try both
 * directions. Bad input must be refused and leave the target as it was.
 */
#include "engine/serialization/codecs/DateTimeCodec.h"
#include "engine/serialization/codecs/TimeSpanCodec.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateTime;
using engine::JsonCodec;
using engine::JsonReadContext;
using engine::Ticks;
using engine::TimeSpan;
using nlohmann::ordered_json;
using namespace std::chrono;

namespace {

template <class T>
std::string Written(const T& value)
{
    ordered_json out;
    JsonCodec<T>::Write(value, out);
    return out.get<std::string>();
}

template <class T>
bool ReadsAs(const ordered_json& in, T& value)
{
    JsonReadContext context;
    // The result is false when the codec rejects the input, and the context that collects the
    // error is dropped with it.
    return context.Run([&] { return context.Read(in, value); });
}

DateTime At(int y, unsigned m, unsigned d, int h, int min, int s, std::int64_t ticks = 0)
{
    // Builds from `local_days`, a calendar day with no time zone attached, so the expected values
    // do not depend on the machine's zone.
    return DateTime{local_days{year{y} / m / d}} + hours{h} + minutes{min} + seconds{s} + Ticks{ticks};
}

TEST(ClockCodecsTest, DateTimesRoundTripInTheStoredForm)
{
    // A tick is a ten-millionth of a second, so 1'234'500 ticks are 0.12345 s. Date-times drop the
    // trailing zeros of the fraction, and the whole fraction when it is zero, while a single tick
    // needs all seven digits.
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {engine::MinDateTime, "0001-01-01T00:00:00"},
        {At(2024, 2, 29, 23, 59, 59), "2024-02-29T23:59:59"},
        {At(2026, 12, 27, 8, 5, 3, 1'234'500), "2026-12-27T08:05:03.12345"},
        {At(9999, 12, 31, 0, 0, 0, 1), "9999-12-31T00:00:00.0000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.value), c.text);
        DateTime read{};
        ASSERT_TRUE(ReadsAs(ordered_json(c.text), read)) << c.text;
        EXPECT_EQ(read, c.value) << c.text;
    }
}

TEST(ClockCodecsTest, DateTimeReadsAZoneSuffixAsTheWrittenClock)
{
    DateTime read{};
    ASSERT_TRUE(ReadsAs(ordered_json("2024-05-01T10:20:30.5+03:00"), read));
    // The offset is accepted but not applied: 10:20 at +03:00 stays 10:20. The fraction .5 is
    // 5'000'000 ticks.
    EXPECT_EQ(read, At(2024, 5, 1, 10, 20, 30, 5'000'000));
    ASSERT_TRUE(ReadsAs(ordered_json("2024-05-01T10:20:30Z"), read));
    EXPECT_EQ(read, At(2024, 5, 1, 10, 20, 30));
}

TEST(ClockCodecsTest, BadDateTimesFailAndKeepTheValue)
{
    // The list covers a day missing from the calendar, year 0, a wrong separator, hour 24,
    // fractions with no digits or with eight, a cut-off offset, a missing time and a number in
    // place of text.
    for (const ordered_json& bad : {ordered_json("2023-02-29T00:00:00"), ordered_json("0000-01-01T00:00:00"), ordered_json("2024-01-01 00:00:00"),
             ordered_json("2024-01-01T24:00:00"), ordered_json("2024-01-01T00:00:00."), ordered_json("2024-01-01T00:00:00.12345678"),
             ordered_json("2024-01-01T00:00:00+3"), ordered_json("2024-01-01"), ordered_json(""), ordered_json(12)}) {
        DateTime value = engine::MinDateTime;
        EXPECT_FALSE(ReadsAs(bad, value)) << bad.dump();
        EXPECT_EQ(value, engine::MinDateTime) << bad.dump();
    }
}

TEST(ClockCodecsTest, TimeSpansRoundTripInTheStoredForm)
{
    // Unlike date-times, spans write a fraction with all seven digits or leave it out. Days go in
    // front with a dot once there are any: 26 hours become 1 day and 2 hours.
    const struct {
        TimeSpan value;
        const char* text;
    } cases[] = {
        {TimeSpan::zero(), "00:00:00"},
        {hours{26} + minutes{3} + seconds{4} + milliseconds{500}, "1.02:03:04.5000000"},
        {-(minutes{90}), "-01:30:00"},
        {Ticks{1}, "00:00:00.0000001"},
        {hours{24 * 400}, "400.00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.value), c.text);
        TimeSpan read{};
        ASSERT_TRUE(ReadsAs(ordered_json(c.text), read)) << c.text;
        EXPECT_EQ(read, c.value) << c.text;
    }
    // The reader is more lenient than the writer and takes fewer than seven digits: .25 is 250 ms.
    TimeSpan shortFraction{};
    ASSERT_TRUE(ReadsAs(ordered_json("00:00:01.25"), shortFraction));
    EXPECT_EQ(shortFraction, milliseconds{1250});
}

TEST(ClockCodecsTest, BadTimeSpansFail)
{
    // 24 hours must be written as a day, each part needs two digits, and seconds are required even
    // when days are given.
    for (const ordered_json& bad : {ordered_json("24:00:00"), ordered_json("00:60:00"), ordered_json("1:2:3"), ordered_json("00:00"),
             ordered_json("1.00:00"), ordered_json("00:00:00.12345678"), ordered_json("00:00:00 "), ordered_json(nullptr)}) {
        // Starts from a value other than zero, so a failed read that cleared the target would
        // show.
        TimeSpan value = seconds{7};
        EXPECT_FALSE(ReadsAs(bad, value)) << bad.dump();
        EXPECT_EQ(value, seconds{7}) << bad.dump();
    }
}

} // namespace
