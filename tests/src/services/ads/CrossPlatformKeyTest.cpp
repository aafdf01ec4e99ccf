/*
 * Checks that a key with an Android and an iOS value follows the device's platform at the time of
 * each call.
 */
#include "services/ads/CrossPlatformKey.h"

#include "engine/ui/Device.h"

#include <gtest/gtest.h>

using engine::Device;
using engine::RuntimePlatform;
using Orvex::Core::Ads::CrossPlatformKey;

TEST(CrossPlatformKeyTest, TheDevicesPlatformPicksTheKey)
{
    const CrossPlatformKey key("android-unit", "ios-unit");
    EXPECT_EQ(key.GetKey(), "android-unit");
    for (const RuntimePlatform other : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Editor}) {
        Device::SetPlatform(other);
        EXPECT_EQ(key.GetKey(), "ios-unit");
    }
    // The platform is global, so later tests need it put back.
    Device::Reset();
}
