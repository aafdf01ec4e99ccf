/*
 * Checks the formatter that fills numbered placeholders. Well-formed texts must pass their
 * arguments through the optional pattern after the colon, while malformed ones must come back
 * unchanged and leave an error in the log.
 */
#include "framework/text/CompositeFormat.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace CompositeFormat = Orvex::Core::Utils::CompositeFormat;

namespace {

TEST(CompositeFormatTest, PlaceholdersTakeTheirArgumentsThroughTheirPatterns)
{
    EXPECT_EQ(CompositeFormat::Format("Level {0}", 12), "Level 12");
    EXPECT_EQ(CompositeFormat::Format("{0:0}%", 66.6), "67%");
    EXPECT_EQ(CompositeFormat::Format("x{0}", 3), "x3");
    // The float nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(CompositeFormat::Format("{0:0.00} CpS", 1.005f), "1.00 CpS");
    EXPECT_EQ(CompositeFormat::Format("{0:00}:{1:00}:{2:00}", 8, 5, 3), "08:05:03");
    EXPECT_EQ(CompositeFormat::Format("GET {0} <sprite index=0>", 100), "GET 100 <sprite index=0>");
    EXPECT_EQ(CompositeFormat::Format("{1} then {0}, {1} again", "first", "second"), "second then first, second again");
    EXPECT_EQ(CompositeFormat::Format("{0}", 2.5), "2.5");
    EXPECT_EQ(CompositeFormat::Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(CompositeFormat::Format("no placeholder"), "no placeholder");
}

TEST(CompositeFormatTest, AMalformedTextIsLoggedAndShownAsWritten)
{
    for (const char* malformed : {"Level {0", "Level {1}", "Level {}", "Level {x}", "Level }", "{0,5}"}) {
        // The capture is made anew for each text, so that every malformed text has to log its own
        // error.
        engine::LogCapture log;
        EXPECT_EQ(CompositeFormat::Format(malformed, 7), malformed);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "Input string was not in a correct format")) << malformed;
    }
}

} // namespace
