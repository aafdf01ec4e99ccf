/*
 * Drives an AudioSource and reads back the calls it makes on the engine's AudioDevice, which keeps
 * them in a list. The tests cover playing time, one-shots, switched-off sources and the limit on
 * recorded calls. LastCall needs at least one recorded call.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    const AudioDevice::Call& LastCall() const { return device.Calls().back(); }

    Engine engine;
    LogCapture log;
    // Initialised in declaration order: the engine must exist before its device is fetched and
    // before the source's object is created.
    AudioDevice& device = engine.Extension<AudioDevice>();
    AudioSource* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    AudioClip theme{"theme", 1.0f};
};

TEST_F(AudioSourceTest, PlayRunsForTheClipsLengthOfRealTimeUnlessItLoops)
{
    source->Play();
    EXPECT_TRUE(device.Calls().empty()); // no clip, nothing to play

    source->SetClip(&theme);
    source->SetVolume(0.8f);
    // A time scale of 0 stops scaled time, so the one-second clip can only end if playback follows
    // real time: it still plays after 30 frames and is over after 61.
    engine.Time().SetTimeScale(0.0f);
    source->Play();
    ASSERT_EQ(device.Calls().size(), 1u);
    EXPECT_EQ(LastCall().kind, AudioDevice::CallKind::Play);
    EXPECT_EQ(LastCall().source, "Music");
    EXPECT_EQ(LastCall().clip, "theme");
    EXPECT_FLOAT_EQ(LastCall().volume, 0.8f);
    engine.StepFrames(30);
    EXPECT_TRUE(source->IsPlaying());
    engine.StepFrames(31);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    engine.StepFrames(120);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(LastCall().kind, AudioDevice::CallKind::Stop);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheScaledVolumeAndCarryTheMute)
{
    source->SetVolume(0.5f);
    source->SetPitch(1.5f);
    source->SetMute(true);
    source->PlayOneShot({"click", 0.1f}, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(LastCall().kind, AudioDevice::CallKind::PlayOneShot);
    EXPECT_EQ(LastCall().clip, "click");
    // The source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(LastCall().volume, 0.25f);
    EXPECT_FLOAT_EQ(LastCall().pitch, 1.5f);
    EXPECT_TRUE(LastCall().muted);
}

TEST_F(AudioSourceTest, ASwitchedOffSourceIsSilentAndSwitchingOffStopsIt)
{
    source->SetClip(&theme);
    source->SetLoop(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(theme);
    source->Play();
    // Only the first Play reached the device. Both later attempts were refused, with one warning
    // each.
    EXPECT_EQ(device.Calls().size(), 1u);
    EXPECT_EQ(log.Count(Log::Level::Warning, "is switched off and plays nothing"), 2);
}

TEST_F(AudioSourceTest, TheSourceKeepsItsOwnClipAndTheDeviceOnlyTheLatestCalls)
{
    auto loaded = std::make_unique<AudioClip>(AudioClip{"loaded", 2.0f});
    source->SetClip(loaded.get());
    loaded.reset();
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->name, "loaded");
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);

    for (std::size_t i = 0; i < AudioDevice::Capacity + 5; ++i) source->PlayOneShot({std::to_string(i), 0.1f});
    EXPECT_EQ(device.Calls().size(), AudioDevice::Capacity);
    // Five calls beyond the capacity push out the oldest five, "0" to "4", so the list now begins
    // with "5".
    EXPECT_EQ(device.Calls().front().clip, "5");
}

} // namespace
