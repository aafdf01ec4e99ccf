/*
 * Compares two vectors component by component within an absolute tolerance and prints both on
 * failure, since the combined boolean alone would hide the values.
 */
#pragma once

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace engine::testing {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

} // namespace engine::testing
