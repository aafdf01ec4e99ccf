/*
 * Checks how money amounts are shortened to three significant digits and the first letters of a
 * power's name. A table covers ordinary amounts in both the double and the int form, a loop walks
 * the whole name table, and the last test covers values outside it. Amounts below 1000 and
 * negative ones are expected in full, without a name.
 */
#include "framework/text/GameStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

using Orvex::Core::Utils::GameStrings;

namespace {

struct MoneyCase {
    // The type is part of the case, because the two forms differ: 999999.0 is cut to "999 k" while
    // the int 999999 rounds to "1000 k".
    std::variant<double, int> value;
    std::string expected;
};

std::string Shorten(const std::variant<double, int>& value)
{
    return std::visit([](auto number) { return GameStrings::GetMoneyShortVariant(number, "0"); }, value);
}

std::string Describe(const std::variant<double, int>& value)
{
    return std::visit([](auto number) { return std::to_string(number) + (std::is_same_v<decltype(number), int> ? " (int)" : ""); }, value);
}

TEST(GameStringsTest, MoneyTexts)
{
    const MoneyCase cases[] = {
        {1000.0, "1.00 k"},
        {1500.0, "1.50 k"},
        {12345.0, "12.3 k"},
        {123456.0, "123 k"},
        {999999.0, "999 k"}, // decimals are cut, never rounded up
        {1234567.0, "1.23 m"},
        {5e9, "5.00 bil"},
        {2.5e13, "25.0 tri"},
        {1e9 - 0.1, "0.99 bil"}, // counts as the power it is a hair below
        {999999, "1000 k"},      // the int form rounds
        {2147483647, "2.15 bil"},
        {1000, "1.00 k"},
        {999.0, "999"},
        {999, "999"},
        {0.0, "0"},
        {0, "0"},
        {2.5, "3"},
        {-5000.0, "-5000"},
        {-2.5e13, "-25000000000000"},
        {-2000000, "-2000000"},
    };
    for (const MoneyCase& money : cases) EXPECT_EQ(Shorten(money.value), money.expected) << Describe(money.value);
}

TEST(GameStringsTest, EveryPowerShowsTheFirstThreeLettersOfItsName)
{
    // The power i uses entry i - 1, so 1000^1 reads the first name and 1000^101, which is 1e303,
    // reads the last one this loop checks.
    for (int i = 1; i <= 101; ++i) {
        const std::string text = GameStrings::GetMoneyShortVariant(std::pow(1000.0, i), "0");
        const std::string name(GameStrings::NUMBERS_NAMES[static_cast<std::size_t>(i - 1)].substr(0, 3));
        EXPECT_EQ(text.substr(text.find(' ') + 1), name) << "1000^" << i;
    }
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(1e9, "0"), "1.00 bil");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::pow(1000.0, 15), "0"), "1.00 Qua");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::pow(1000.0, 17), "0"), "1.00 sek");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::pow(1000.0, 20), "0"), "1.00 new");
}

TEST(GameStringsTest, ValuesNoCounterCanShowGiveAFixedTextAndThoseBeyondTheTableUseTheLastName)
{
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::numeric_limits<double>::quiet_NaN(), "0"), "---");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::numeric_limits<double>::infinity(), "0"), "---");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(-std::numeric_limits<double>::infinity(), "0"), "---");
    // Past the last name the number itself grows: 2e306 / 1e303 is 2000, and the largest double,
    // about 1.79769e308, gives 179769.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(2e306, "0"), "2000 cen");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::numeric_limits<double>::max(), "0"), "179769 cen");
}

} // namespace
