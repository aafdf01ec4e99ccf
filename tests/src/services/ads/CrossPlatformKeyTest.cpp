#include "services/ads/CrossPlatformKey.h"

#include <gtest/gtest.h>

using Orvex::Core::Ads::CrossPlatformKey;

TEST(CrossPlatformKeyTest, AndroidGetsItsKeyAndEveryOtherPlatformTheIosOne)
{
    const CrossPlatformKey key("android-unit", "ios-unit");
    EXPECT_EQ(key.GetKey(true), "android-unit");
    EXPECT_EQ(key.GetKey(false), "ios-unit");
    // This desktop build stands where the editor stood.
    EXPECT_EQ(key.GetKey(), "ios-unit");
}
