/*
 * Runs one table of values and patterns through the number formatter and compares the texts. The
 * cases cover rounding, optional and forced digits, grouping, and literal characters around the
 * number.
 */
#include "framework/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace NumberFormat = Orvex::Core::Utils::NumberFormat;

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    // Passed on to Format beside the value. A float literal is widened to double in the value
    // field, so the case has to say separately that it began as a float.
    int digits;
    std::string expected;
};

TEST(NumberFormatTest, Patterns)
{
    // A 0 forces a digit and a # drops an empty one: 7 with "000" gives "007", while 0 with "#"
    // gives an empty text.
    const FormatCase cases[] = {
        {2.5, "0", NumberFormat::DoubleDigits, "3"}, // halves round away from zero
        {-2.5, "0", NumberFormat::DoubleDigits, "-3"},
        {-0.4, "0", NumberFormat::DoubleDigits, "0"},
        {1.125, "0.00", NumberFormat::DoubleDigits, "1.13"},
        {0.99, "0.00", NumberFormat::DoubleDigits, "0.99"},
        {12.34, "0.00", NumberFormat::DoubleDigits, "12.34"},
        {1.5, "0.##", NumberFormat::DoubleDigits, "1.5"},
        {0.5, "#.##", NumberFormat::DoubleDigits, ".5"},
        {0.0, "#", NumberFormat::DoubleDigits, ""},
        {7.0, "000", NumberFormat::DoubleDigits, "007"},
        {1234567.0, "#,##0", NumberFormat::DoubleDigits, "1,234,567"},
        {0.001234, "0.000000", NumberFormat::DoubleDigits, "0.001234"},
        {1e20, "0", NumberFormat::DoubleDigits, "100000000000000000000"},
        {999.999f, "0.00", NumberFormat::FloatDigits, "1000.00"},
        {2.1474836f, "0.00", NumberFormat::FloatDigits, "2.15"},
        {2.5, "0.00M", NumberFormat::DoubleDigits, "2.50M"},
        {5.0, "x0", NumberFormat::DoubleDigits, "x5"},
    };
    for (const FormatCase& format : cases)
        EXPECT_EQ(NumberFormat::Format(format.value, format.pattern, format.digits), format.expected)
            << format.value << " with \"" << format.pattern << "\"";
}

} // namespace
