/*
 * Pins down how a curve is evaluated: cubic Hermite between neighbouring keys, the end values held
 * outside them, and a constant value where a tangent is infinite. Expected numbers are worked out
 * by hand from the keys, which list time, value, in tangent and out tangent.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

TEST(AnimationCurveTest, SegmentsAreCubicHermite)
{
    // h10 and h11 scale the tangents by the segment's length (2 here): at u = 0.5,
    // 0.5 * 0 + 0.125 * 2 * 2 + 0.5 * 1 - 0.125 * 2 * -1 = 1.25.
    const AnimationCurve curve{{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, -1.0f, 0.0f}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
}

TEST(AnimationCurveTest, FindsTheSegmentAroundTheTime)
{
    const AnimationCurve curve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f, 0.0f}}};
    // Halfway between flat keys gives their mean: (0 + 10) / 2 = 5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 7.0f); // flat tangents: halfway is the mean
}

TEST(AnimationCurveTest, HoldsItsEndValuesOutsideItsKeys)
{
    const AnimationCurve curve{{{0.5f, 2.0f, 1.0f, 1.0f}, {1.5f, 3.0f, 1.0f, 1.0f}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(100.0f), 3.0f);

    // A curve without keys evaluates to 0, and one with a single key gives its value at any time.
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    const AnimationCurve single{{{0.3f, 7.0f}}};
    EXPECT_FLOAT_EQ(single.Evaluate(0.9f), 7.0f);
}

TEST(AnimationCurveTest, LinearAndEaseInOutShapes)
{
    const AnimationCurve linear = AnimationCurve::Linear();
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(linear.Evaluate(0.3f), 0.3f);
    // With u = 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f); // 3u^2 - 2u^3
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
    // The arguments are start time, start value, end time, end value: 10 + (2.5 - 1) / 2 * 10 =
    // 17.5.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f).Evaluate(2.5f), 17.5f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValue)
{
    constexpr float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{{{0.0f, 1.0f, 0.0f, step}, {1.0f, 5.0f, step, 0.0f}}};
    // The step holds 1 right up to the next key, then jumps to 5 exactly on it. Putting an
    // infinite tangent through the Hermite formula would not give a finite value.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}

} // namespace
