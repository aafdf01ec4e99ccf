/*
 * Samples seeded noise along a line of points and checks that a seed repeats its field, that
 * values stay within 0 to 1, and that the field has no jumps.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::PerlinNoise;

namespace {

TEST(PerlinNoiseTest, SeedPicksTheFieldAndTheFieldStaysInRange)
{
    const PerlinNoise first(1);
    const PerlinNoise again(1);
    const PerlinNoise other(2);
    int differing = 0;
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i) * 0.37f - 20.0f;
        const float y = static_cast<float>(i) * 0.91f + 3.0f;
        const float value = first.Sample(x, y);
        EXPECT_EQ(value, again.Sample(x, y));
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        // Two seeds may agree at some points, so only a clear majority has to differ.
        if (value != other.Sample(x, y)) ++differing;
    }
    EXPECT_GT(differing, 150);
}

TEST(PerlinNoiseTest, LatticePointsSitMidwayAndTheFieldIsSmooth)
{
    const PerlinNoise noise(5);
    EXPECT_FLOAT_EQ(noise.Sample(3.0f, -7.0f), 0.5f);
    // Floats of this size have no fractional part, so both coordinates are whole numbers.
    EXPECT_FLOAT_EQ(noise.Sample(1e9f, 2e9f), 0.5f);
    for (float x = 0.0f; x < 4.0f; x += 0.05f)
        EXPECT_LT(std::abs(noise.Sample(x, 1.3f) - noise.Sample(x + 0.001f, 1.3f)), 0.01f);
}

} // namespace
