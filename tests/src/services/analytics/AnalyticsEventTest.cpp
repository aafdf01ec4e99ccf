/*
 * Checks how an event is written as text for the log, and how its parameter list keeps order and
 * treats keys that occur twice.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include <cstdint>

using Orvex::Core::Analytics::AnalyticsEvent;
using Orvex::Core::Analytics::AnalyticsParameters;

TEST(AnalyticsEventTest, TextFormListsPairsInOrderWithValuesAsLogLinesShowThem)
{
    AnalyticsEvent event("level_end");
    event.AddParameter("level_number", 3)
        .AddParameter("is_win", true)
        .AddParameter("lost", false)
        .AddParameter("coins", 12.5)
        .AddParameter("ratio", 0.1f)
        .AddParameter("session", std::int64_t{5000000000})
        .AddParameter("tries", std::int16_t{-2})
        .AddParameter("slot", std::uint8_t{200})
        .AddParameter("sublevel_id", "a_1")
        .AddParameter("none", {});
    // Booleans are capitalised, the float 0.1f is written as 0.1 without its rounding digits, and
    // the 8-bit 200 is a number, not a character.
    EXPECT_EQ(event.ToString(),
        R"(level_end ("level_number": "3", "is_win": "True", "lost": "False", "coins": "12.5", "ratio": "0.1", )"
        R"("session": "5000000000", "tries": "-2", "slot": "200", "sublevel_id": "a_1", "none": ""))");
    EXPECT_EQ(AnalyticsEvent("x").ToString(), "x ()");
}

TEST(AnalyticsEventTest, SetOverwritesInPlaceAndRepeatedKeysAreFound)
{
    AnalyticsParameters parameters{{"a", 1}, {"b", 2}};
    // Set keeps the key's place, so "a" stays first; a new key goes to the end.
    parameters.Set("a", 3);
    parameters.Set("c", 4);
    EXPECT_EQ(parameters, (AnalyticsParameters{{"a", 3}, {"b", 2}, {"c", 4}}));
    EXPECT_EQ(parameters.FindRepeatedKey(), nullptr);

    parameters.Add("b", 5);
    ASSERT_NE(parameters.FindRepeatedKey(), nullptr);
    EXPECT_EQ(*parameters.FindRepeatedKey(), "b");
    // With "b" present as 2 and then 5, Find returns the first.
    EXPECT_EQ(*parameters.Find("b"), Orvex::Core::Analytics::AnalyticsValue(2));
}
