/*
 * Samples EvaluateEase at five progress points and compares the results with reference values
 * worked out independently of the engine. ExpectCurve does the sampling for the table of standard
 * curves and for the hand-picked overshoot and period cases. Further checks pin the numbers behind
 * the enum, the default ease and the clamping of progress. The tests share constants and no
 * mutable state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    // At t = 0, 0.25, 0.5, 0.75 and 1, from the standard formulas.
    std::array<float, 5> values;
};

const EaseCase StandardEases[] = {
    {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, {0, 0.07612, 0.292893, 0.617317, 1}},
    {Ease::OutSine, {0, 0.382683, 0.707107, 0.92388, 1}},
    {Ease::InOutSine, {0, 0.146447, 0.5, 0.853553, 1}},
    {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, {0, 0.003906, 0.0625, 0.316406, 1}},
    {Ease::OutQuart, {0, 0.683594, 0.9375, 0.996094, 1}},
    {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, {0, 0.000977, 0.03125, 0.237305, 1}},
    {Ease::OutQuint, {0, 0.762695, 0.96875, 0.999023, 1}},
    {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, {0, 0.005524, 0.03125, 0.176777, 1}},
    {Ease::OutExpo, {0, 0.823223, 0.96875, 0.994476, 1}},
    {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, {0, 0.031754, 0.133975, 0.338562, 1}},
    {Ease::OutCirc, {0, 0.661438, 0.866025, 0.968246, 1}},
    {Ease::InOutCirc, {0, 0.066987, 0.5, 0.933013, 1}},
    {Ease::InElastic, {0, -0.005524, -0.015625, 0.088388, 1}},
    {Ease::OutElastic, {0, 0.911612, 1.015625, 1.005524, 1}},
    {Ease::InOutElastic, {0, 0.011969, 0.5, 0.988031, 1}},
    {Ease::InBack, {0, -0.064137, -0.087698, 0.18259, 1}},
    {Ease::OutBack, {0, 0.81741, 1.087697, 1.064137, 1}},
    {Ease::InOutBack, {0, -0.099682, 0.5, 1.099682, 1}},
    {Ease::InBounce, {0, 0.027344, 0.234375, 0.527344, 1}},
    {Ease::OutBounce, {0, 0.472656, 0.765625, 0.972656, 1}},
    {Ease::InOutBounce, {0, 0.117188, 0.5, 0.882812, 1}},
    // With the default overshoot a flash ease makes one flash, shaped like its quad.
    {Ease::Flash, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InFlash, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutFlash, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutFlash, {0, 0.125, 0.5, 0.875, 1}},
};

// Index i here pairs with values[i] in a case, so both must keep the same length and order. These
// fractions are exact in binary, which keeps input rounding out of the comparison.
constexpr float Times[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// The references are rounded to six decimals, so the 2e-5 tolerance leaves room for that and for
// float error. EXPECT_NEAR does not stop the test, so one bad curve still reports its other
// points.
void ExpectCurve(const std::array<float, 5>& expected, Ease ease, float overshoot, float period, const char* what)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(EvaluateEase(ease, Times[i], overshoot, period), expected[i], 2e-5f)
            << what << " ease " << static_cast<int>(ease) << " at t = " << Times[i];
}

TEST(EaseTest, EveryEaseMatchesItsFormula)
{
    std::set<Ease> covered;
    for (const EaseCase& c : StandardEases) {
        ExpectCurve(c.values, c.ease, DefaultOvershoot, 0.0f, "standard");
        covered.insert(c.ease);
    }
    // Walks the enum by number, 1 to 35, so an ease added between the two ends fails here until it
    // gets a row in the table. Unset, at 0, lies outside the walk.
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutFlash); ++value)
        EXPECT_TRUE(covered.contains(static_cast<Ease>(value))) << "ease " << value << " has no reference values";
}

TEST(EaseTest, AuthoredNumbersAndDefault)
{
    // Configs store eases as numbers: 1 is linear, 3 out-sine; 0 means the default.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutSine), 3);
    // Pinning the last number catches an insertion or removal anywhere before it, which would
    // shift the meaning of stored configs.
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.25f), EvaluateEase(Ease::OutQuad, 0.25f));
}

TEST(EaseTest, OvershootAndPeriodShapeTheirEases)
{
    // Back-in is t * t * ((s + 1) * t - s): with s = 3 and t = 0.25 that is 0.0625 * (1 - 3) =
    // -0.125.
    ExpectCurve({0, -0.125, -0.25, 0, 1}, Ease::InBack, 3.0f, 0.0f, "back overshoot 3");
    // Period 0.5 puts the first crest at t = 0.25, where the usual 0.3 is already past it.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, DefaultOvershoot, 0.5f), 1.176777f, 1e-5f);

    // Flashes run end to end; an even count ends back on the start.
    ExpectCurve({0, 0.5, 1, 0.5, 0}, Ease::Flash, 2.0f, 0.0f, "two flashes");
    // Scale progress by the count to read these: 0.5 * 3 = 1.5 is halfway down the second flash,
    // and 0.75 * 3 = 2.25 is a quarter up the third.
    ExpectCurve({0, 0.75, 0.5, 0.25, 1}, Ease::Flash, 3.0f, 0.0f, "three flashes");
    // Period 1 fades the flash between: it turns at 0.75 instead of 1.
    ExpectCurve({0, 0.375, 0.75, 0.375, 0}, Ease::Flash, 2.0f, 1.0f, "two fading flashes");
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped)
{
    // Unclamped, squaring would give 0.25 here and 2.25 for 1.5, so both ends would show the
    // mistake.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

} // namespace
