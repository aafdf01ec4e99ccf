/*
 * Evaluates gradients at chosen times in both modes and with keys left out. Colour keys and alpha
 * keys form two tracks with their own times, so each expected colour joins two separate lookups.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// The colour keys start at 0.2 and the alpha keys end at 0.5, so a time can lie outside one track
// and inside the other.
Gradient ThreeColours(GradientMode mode)
{
    Gradient gradient;
    gradient.colorKeys = {{Red, 0.2f}, {Green, 0.5f}, {Blue, 1.0f}};
    gradient.alphaKeys = {{1.0f, 0.0f}, {0.0f, 0.5f}};
    gradient.mode = mode;
    return gradient;
}

TEST(GradientTest, BlendInterpolatesColourAndAlphaApart)
{
    const Gradient gradient = ThreeColours(GradientMode::Blend);
    // 0.35 is halfway from red at 0.2 to green at 0.5, and 0.7 of the way from alpha 1 to alpha 0,
    // which leaves 0.3.
    ExpectColor(gradient.Evaluate(0.35f), {0.5f, 0.5f, 0.0f, 0.3f});
    ExpectColor(gradient.Evaluate(0.75f), {0.0f, 0.5f, 0.5f, 0.0f});
    // Outside the keys each channel holds its nearest key.
    ExpectColor(gradient.Evaluate(0.0f), {1.0f, 0.0f, 0.0f, 1.0f});
    ExpectColor(gradient.Evaluate(1.5f), {0.0f, 0.0f, 1.0f, 0.0f});
}

TEST(GradientTest, FixedTakesTheFirstKeyAtOrAfterTheTime)
{
    const Gradient gradient = ThreeColours(GradientMode::Fixed);
    // Before the first colour key the result is red, but 0.1 is already past the alpha key at 0,
    // so alpha comes from the key at 0.5.
    ExpectColor(gradient.Evaluate(0.1f), {1.0f, 0.0f, 0.0f, 0.0f});
    ExpectColor(gradient.Evaluate(0.3f), {0.0f, 1.0f, 0.0f, 0.0f});
    ExpectColor(gradient.Evaluate(0.5f), {0.0f, 1.0f, 0.0f, 0.0f});
    ExpectColor(gradient.Evaluate(0.51f), {0.0f, 0.0f, 1.0f, 0.0f});
    ExpectColor(gradient.Evaluate(2.0f), {0.0f, 0.0f, 1.0f, 0.0f});
    ExpectColor(gradient.Evaluate(0.0f), {1.0f, 0.0f, 0.0f, 1.0f}); // on the first alpha key
}

TEST(GradientTest, MissingKeysReadAsOpaqueWhite)
{
    ExpectColor(Gradient{}.Evaluate(0.5f), Color::White());
    Gradient colourOnly;
    colourOnly.colorKeys = {{Color{0.2f, 0.4f, 0.6f, 0.0f}, 0.5f}};
    // The colour key's own alpha of 0 is not used: with no alpha keys the result is opaque.
    ExpectColor(colourOnly.Evaluate(0.9f), {0.2f, 0.4f, 0.6f, 1.0f});
}

} // namespace
