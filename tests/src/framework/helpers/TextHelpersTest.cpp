/*
 * Pins the exact text that the number, name, substring and vector helpers produce, mostly through
 * edge cases. Bad ranges and odd numbers must still give a defined result, and a refused edit also
 * leaves an error in the captured log.
 */
#include "framework/helpers/StringUtils.h"
#include "framework/helpers/VectorExtension.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Orvex::Core::Utils;
using StringUtils::StringComparison;

namespace {

TEST(TextHelpersTest, FormatedValues)
{
    EXPECT_EQ(StringUtils::ToFormatedValue(999), "999");
    EXPECT_EQ(StringUtils::ToFormatedValue(1000), "1.00K");
    EXPECT_EQ(StringUtils::ToFormatedValue(12345), "12.35K");
    EXPECT_EQ(StringUtils::ToFormatedValue(std::int64_t{2500000}), "2.50M");
    // Negative values are not shortened, whatever their size.
    EXPECT_EQ(StringUtils::ToFormatedValue(-2500000), "-2500000");
    EXPECT_EQ(StringUtils::ToFormatedValue(1999.9), "2.00K"); // the fraction goes first, then the float rounds
    EXPECT_EQ(StringUtils::ToFormatedValue(999.9), "999");
    EXPECT_EQ(StringUtils::ToFormatedValue(std::numeric_limits<double>::quiet_NaN()), "0");
    // Negative infinity is clamped to the smallest 64-bit integer, and NaN above counts as zero.
    EXPECT_EQ(StringUtils::ToFormatedValue(-std::numeric_limits<double>::infinity()), "-9223372036854775808");
}

TEST(TextHelpersTest, KebabCase)
{
    // A run of capitals stays one word up to the capital that starts the next one, so UIPanel
    // splits before the P and HTML does not split at all. The trailing space in one name must
    // vanish without leaving a dash.
    const std::pair<const char*, const char*> cases[] = {
        {"UIPanel", "ui-panel"},
        {"HTML", "html"},
        {"MainMenuPanel", "main-menu-panel"},
        {"shopItemConfig", "shop-item-config"},
        {"LoadingScreen ", "loading-screen"},
        {"A", "a"},
        {"", ""},
    };
    for (const auto& [name, kebab] : cases) EXPECT_EQ(StringUtils::PascalToKebabCase(name), kebab) << name;
}

TEST(TextHelpersTest, SubstringEdits)
{
    engine::LogCapture log;
    EXPECT_EQ(StringUtils::ReplaceSubstr("Hello world", 6, 11, "there"), "Hello there");
    // The end index is exclusive, so equal indices replace nothing and insert the text at that
    // place.
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 1, 1, "X"), "aXbc");
    // End 9 lies past the three characters, so the text comes back unchanged and the range is
    // logged.
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 2, 9, "X"), "abc");
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "StringUtils: ReplaceSubstr(): 2..9"));

    EXPECT_EQ(StringUtils::RemoveSuffix("ShopModule", "Module", StringComparison::Ordinal), "Shop");
    EXPECT_EQ(StringUtils::RemoveSuffix("ShopModule", "module", StringComparison::Ordinal), "ShopModule");
    EXPECT_EQ(StringUtils::RemoveSuffix("ShopModule", "MODULE", StringComparison::OrdinalIgnoreCase), "Shop");
    EXPECT_EQ(StringUtils::RemovePrefix("ui_Coins", "UI_", StringComparison::OrdinalIgnoreCase), "Coins");
    EXPECT_EQ(StringUtils::RemovePrefix("ui", "ui_", StringComparison::Ordinal), "ui");
}

TEST(TextHelpersTest, VectorTexts)
{
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec2(1.5f, -2)), "(1.5, -2)");
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec3(0.1f, 0, 3)), "(0.1, 0, 3)");
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec4(1, 2, 3, 4)), "(1, 2, 3, 4)");
    // Channels become two hex digits each: 0.5 * 255 = 127.5 rounds to 128, which is 80. Alpha is
    // left out of the tag.
    EXPECT_EQ(VectorExtension::ToFullColoredString(glm::vec3(1, 2, 3), {1.0f, 0.5f, 0.0f, 1.0f}, "hand"),
        "<color=#FF8000>[hand (1, 2, 3)]</color>");
    // Channels outside 0..1 are clamped first, so 2.0 gives FF and -1.0 gives 00.
    EXPECT_EQ(VectorExtension::ToFullColoredString(glm::vec2(1, 2), {2.0f, -1.0f, 0.0f, 1.0f}, "p"), "<color=#FF0000>[p (1, 2)]</color>");

    // Going to two dimensions drops z, and going back fills it with 0, so the round trip loses the
    // 3 and the 6.
    const auto flat = VectorExtension::ToVector2Array({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(flat, (std::vector<glm::vec2>{{1, 2}, {4, 5}}));
    EXPECT_EQ(VectorExtension::ToVector3Array(flat), (std::vector<glm::vec3>{{1, 2, 0}, {4, 5, 0}}));
}

} // namespace
