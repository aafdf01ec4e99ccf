/*
 * Checks how authored JSON becomes sorted power bands and an announcer list. Each test parses its
 * text into a config of its own and then looks up a band by power ratio or an announcer by name. A
 * lookup with no match returns null, and the band lookup also logs an error.
 */
#include "game/final/FinalTargetsConfig.h"

#include "engine/log/LogCapture.h"
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::FinalTargetsConfig;
using Name = FinalTargetsConfig::AnnouncerName;

FinalTargetsConfig Config(const std::string& json)
{
    FinalTargetsConfig config;
    std::string error;
    // ASSERT cannot be used in a function that returns a value, so a failed parse is recorded with
    // its text and the test goes on.
    EXPECT_TRUE(engine::JsonRecord::FromText(json, config, error)) << error;
    return config;
}

// Authored out of order on purpose: the sorted list is what counts.
const char* const ThreeBands = R"({"m_throwPowerItems": [
    {"MaxPowerRatio": 1.0, "DestroyPartsCount": 3},
    {"MaxPowerRatio": 0.3, "DestroyPartsCount": 0},
    {"MaxPowerRatio": 0.7, "DestroyPartsCount": 1}]})";

TEST(FinalTargetsConfigTest, BandsSortAndTileFromZeroToOne)
{
    FinalTargetsConfig config = Config(ThreeBands);
    const auto& bands = config.SortedThrowPowerItems();
    ASSERT_EQ(bands.size(), 3u);
    // No minimum is authored here: the lowest band starts at 0 and each later one at the maximum
    // of the band before it.
    EXPECT_FLOAT_EQ(bands[0].MinPowerRatio, 0.0f);
    EXPECT_FLOAT_EQ(bands[0].MaxPowerRatio, 0.3f);
    EXPECT_FLOAT_EQ(bands[1].MinPowerRatio, 0.3f);
    EXPECT_FLOAT_EQ(bands[2].MinPowerRatio, 0.7f);
    EXPECT_FLOAT_EQ(bands[2].MaxPowerRatio, 1.0f);
}

TEST(FinalTargetsConfigTest, RatioPicksItsBandAndBordersBelongBelow)
{
    FinalTargetsConfig config = Config(ThreeBands);
    // A border value belongs to the lower band, so 0.7 gives 1 part and 0.71 gives 3. Ratios
    // outside 0 to 1 still find a band: 1.2 the top one, -0.5 the lowest.
    const struct {
        float ratio;
        int parts;
    } cases[] = {{0.0f, 0}, {0.3f, 0}, {0.31f, 1}, {0.7f, 1}, {0.71f, 3}, {1.0f, 3}, {1.2f, 3}, {-0.5f, 0}};
    for (const auto& c : cases) {
        const auto* band = config.GetThrowPowerItem(c.ratio);
        ASSERT_NE(band, nullptr) << c.ratio;
        EXPECT_EQ(band->DestroyPartsCount, c.parts) << c.ratio;
    }
}

TEST(FinalTargetsConfigTest, RatioInNoBandGivesNoneAndSaysSo)
{
    engine::LogCapture log;
    FinalTargetsConfig gap = Config(R"({"m_throwPowerItems": [{"MaxPowerRatio": 1.0, "MinPowerRatio": 0.2}]})");
    EXPECT_EQ(gap.GetThrowPowerItem(0.1f), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error,
        "ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio=0.1): ThrowPowerItem does not found!"));

    FinalTargetsConfig none;
    // The message names 1 although 2 was asked for, so the ratio is clamped before the search and
    // the log.
    EXPECT_EQ(none.GetThrowPowerItem(2.0f), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error,
        "ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio=1): ThrowPowerItem does not found!"));
}

TEST(FinalTargetsConfigTest, AnnouncersByNameAndNonePastTheList)
{
    FinalTargetsConfig config = Config(R"({"m_announcerProgress": [{"AnnouncerKey": "double"}, {"AnnouncerKey": "done"}]})");
    ASSERT_NE(config.GetAnnouncer(Name::DoubleDamage), nullptr);
    EXPECT_EQ(config.GetAnnouncer(Name::DoubleDamage)->AnnouncerKey, "double");
    EXPECT_EQ(config.GetAnnouncer(Name::Completed)->AnnouncerKey, "done");
    // The name's number is the index into the authored list, so 2 is one past a list of two.
    EXPECT_EQ(config.GetAnnouncer(static_cast<Name>(2)), nullptr);

    FinalTargetsConfig oneAnnouncer = Config(R"({"m_announcerProgress": [{"AnnouncerKey": "double"}]})");
    EXPECT_EQ(oneAnnouncer.GetAnnouncer(Name::Completed), nullptr);
    EXPECT_EQ(oneAnnouncer.GetAnnouncer(static_cast<Name>(-1)), nullptr);
}

TEST(FinalTargetsConfigTest, BandTextNamesRangeCountAndColour)
{
    FinalTargetsConfig config = Config(R"({"m_throwPowerItems": [
        {"MaxPowerRatio": 0.3}, {"MaxPowerRatio": 0.7, "DestroyPartsCount": 1, "BarSectorColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}}]})");
    // The minimum of 0.3 comes from the band before. In the hex tag 0.5 becomes 127.5 of 255,
    // rounded to 128, which is 80.
    EXPECT_EQ(config.SortedThrowPowerItems()[1].ToString(),
        "[ThrowPowerItem PowerRatio=[0.3, 0.7] DestroyPartsCount=1 BarSectorColor=<color=#FF8000FF>RGBA(1.000, 0.500, 0.000, 1.000)</color>]");
}

} // namespace
