/*
 * Checks the vector helpers on ordinary input and on the degenerate cases, such as zero and
 * opposite vectors, where a plain formula would divide by zero or find no axis.
 */
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

#include "tests/support/GlmExpect.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::ExpectNear;

namespace {

TEST(VectorMathTest, ZeroVectorsNormaliseToZeroAndMakeNoAngle)
{
    EXPECT_EQ(VectorMath::Normalized(glm::vec3(0.0f)), glm::vec3(0.0f));
    EXPECT_EQ(VectorMath::Angle(glm::vec3(0.0f), {1, 0, 0}), 0.0f);
    EXPECT_EQ(VectorMath::SignedAngle({0, 1, 0}, glm::vec3(0.0f), {0, 0, 1}), 0.0f);
    // The quaternion takes w first, so this is the identity: no direction means no turn.
    EXPECT_TRUE(VectorMath::Approximately(VectorMath::FromToRotation(glm::vec3(0.0f), {1, 0, 0}), glm::quat(1, 0, 0, 0)));
}

TEST(VectorMathTest, AnglesAndProjections)
{
    EXPECT_NEAR(VectorMath::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(VectorMath::SignedAngle({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90.0f, 1e-4f);
    EXPECT_NEAR(VectorMath::SignedAngle({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    // The normal has length 2, so the projection has to divide by its squared length: -6 / 4 times
    // -2 removes exactly the z of 3.
    ExpectNear(VectorMath::ProjectOnPlane({1, 2, 3}, {0, 0, -2}), {1, 2, 0});
    // Opposite vectors have a zero cross product and so no unique axis; the test checks only where
    // the vector lands.
    ExpectNear(VectorMath::FromToRotation({0, 1, 0}, {0, -1, 0}) * glm::vec3(0, 1, 0), {0, -1, 0});
    EXPECT_TRUE(VectorMath::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(VectorMath::Approximately(1.0f, 1.001f));
    // A quaternion and its negation are the same rotation.
    EXPECT_TRUE(VectorMath::Approximately(Transform::Euler({0, 90, 0}), -Transform::Euler({0, 90, 0})));
}

TEST(VectorMathTest, SmoothDampSettlesOnTheTargetWithoutOvershooting)
{
    glm::vec2 position(0.0f);
    glm::vec2 velocity(0.0f);
    float furthest = 0.0f;
    for (int step = 0; step < 200; ++step) {
        // The same velocity goes back in on each step, which is how the motion carries on between
        // calls.
        position = VectorMath::SmoothDamp(position, {10, 0}, velocity, 0.1f, 0.02f);
        furthest = std::max(furthest, position.x);
    }
    EXPECT_LE(furthest, 10.0f);
    EXPECT_NEAR(position.x, 10.0f, 1e-4f);
}

} // namespace
