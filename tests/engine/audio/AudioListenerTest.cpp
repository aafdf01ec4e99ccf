/*
 * Checks that the listener's global volume starts at 1 in a running engine and is clamped to 0..1:
 * -2 reads back as 0, and 3 as 1.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioListenerTest, TheGlobalVolumeStartsAtOneAndStaysWithinZeroAndOne)
{
    engine::Engine engine;
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    engine::AudioListener::SetVolume(0.7f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.7f);
    engine::AudioListener::SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
}

} // namespace
