/*
 * Checks the fade factor that a gradient applies to a colour at one pixel, for two linear and two
 * radial directions.
 */
#include "tools/textures/GradientFill.h"

#include <gtest/gtest.h>

using namespace Orvex::TechArt::Tools::Textures;
using engine::Color;

namespace {

TEST(GradientFillTest, LinearFadesScaleEveryChannelByColumn)
{
    // The factor is 1 - x / 4, so the last column still keeps 0.25. The opposite direction mirrors
    // the columns.
    const float expected[] = {1.0f, 0.75f, 0.5f, 0.25f};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(GradientPixel(GradientDirection::LeftToRight, 4, x, 2, Color::White()),
            (Color{expected[x], expected[x], expected[x], expected[x]}));
        EXPECT_EQ(GradientPixel(GradientDirection::RightToLeft, 4, x, 0, Color::White()).a, expected[3 - x]);
    }
}

TEST(GradientFillTest, RadialFadesRunFromTheCentreToTheInscribedCircle)
{
    const Color tint{1, 0.5f, 0, 1};
    EXPECT_EQ(GradientPixel(GradientDirection::CenterToEdge, 8, 4, 4, tint), tint);
    EXPECT_EQ(GradientPixel(GradientDirection::CenterToEdge, 8, 0, 0, tint), (Color{0, 0, 0, 0}));
    EXPECT_EQ(GradientPixel(GradientDirection::CenterToEdge, 8, 0, 4, tint), (Color{0, 0, 0, 0}));
    // Centre (4, 4) and radius 4: distance 2 gives one half. The corner, about 5.66 away, is
    // clamped to the same value as the rim.
    EXPECT_FLOAT_EQ(GradientPixel(GradientDirection::CenterToEdge, 8, 2, 4, tint).r, 0.5f);
    EXPECT_EQ(GradientPixel(GradientDirection::EdgeToCenter, 8, 0, 0, tint), tint);
    EXPECT_EQ(GradientPixel(GradientDirection::EdgeToCenter, 8, 4, 4, tint), (Color{0, 0, 0, 0}));
}

} // namespace
