/*
 * Tests the audio service through its public calls: the stored sound and music switches, pausing,
 * one-shot sounds and music fades. Switches are checked in the preference store as well as on the
 * sources, because a pause mutes the sources without changing the store. Timing is counted in
 * frames of 1/60 s. A clip that isn't loaded delays its sound to a later frame, so tests about
 * exact timing call LoadClips after Start.
 */
#include "AudioFixture.h"

#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <cmath>

using namespace audio_testing;
using engine::AudioDevice;
using engine::Log::Level;

namespace {

class AudioManagerTest : public AudioFixture {};

TEST_F(AudioManagerTest, SwitchesAreOnUntilTheyAreStoredAndMuteTheirSources)
{
    AudioManager* audio = Start(preferences);
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsSoundActive());
    EXPECT_TRUE(audio->IsMusicActive());
    EXPECT_TRUE(Music(*audio).Loop());

    audio->MuteSounds();
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(preferences.GetInt(AudioManager::SOUND_KEY, -1), 0);
    EXPECT_TRUE(Sounds(*audio).Mute());
    EXPECT_FALSE(Music(*audio).Mute());
    audio->SetIsMusicActive(false);
    EXPECT_TRUE(Music(*audio).Mute());
    audio->UnMuteSounds();
    EXPECT_EQ(preferences.GetInt(AudioManager::SOUND_KEY, -1), 1);
    EXPECT_FALSE(Sounds(*audio).Mute());

    // The value is written past the manager, so the answer below shows that it reads the store
    // instead of a remembered switch.
    preferences.SetInt(AudioManager::MUSIC_KEY, 7); // only exactly 1 is on
    EXPECT_FALSE(audio->IsMusicActive());
}

TEST_F(AudioManagerTest, SwitchesPersistAcrossRestarts)
{
    AudioManager* first = Start(preferences);
    first->SetIsSoundActive(false);
    // The first service is removed before the second starts, so only the store can carry the
    // choice over.
    engine.DestroyImmediate(first->GetSceneObject());

    AudioManager* second = Start(preferences);
    EXPECT_FALSE(second->IsSoundActive());
    // Music was not switched in the first run, so it has no stored value and counts as on.
    EXPECT_TRUE(second->IsMusicActive());
    EXPECT_TRUE(Sounds(*second).Mute());
    EXPECT_FALSE(Music(*second).Mute());
}

TEST_F(AudioManagerTest, SwitchesPersistInTheStoreFileAcrossRestarts)
{
    engine::testing::ScratchDirectory directory;
    {
        // The inner block closes the store before it is opened again, so the second run has to
        // read the file.
        auto file = engine::SqliteKeyValueStore::Open(directory / "prefs.db");
        ASSERT_TRUE(file);
        AudioManager* audio = Start(*file);
        audio->SetIsMusicActive(false);
        // The service goes first, since it uses the store that closes at the end of this block.
        engine.DestroyImmediate(audio->GetSceneObject());
    }
    auto reopened = engine::SqliteKeyValueStore::Open(directory / "prefs.db");
    ASSERT_TRUE(reopened);
    AudioManager* audio = Start(*reopened);
    EXPECT_FALSE(audio->IsMusicActive());
    EXPECT_TRUE(audio->IsSoundActive());
    EXPECT_TRUE(Music(*audio).Mute());
    // The store is a local and is destroyed before the fixture's engine, so the service has to be
    // removed here.
    engine.DestroyImmediate(audio->GetSceneObject());
}

TEST_F(AudioManagerTest, PausingSilencesBothSourcesAndResumingKeepsThePlayersChoice)
{
    AudioManager* audio = Start(preferences);
    audio->SetIsSoundActive(false);
    // The service gets its first frame before the pause.
    engine.Step();

    engine.SetPaused(true);
    EXPECT_TRUE(Sounds(*audio).Mute());
    EXPECT_TRUE(Music(*audio).Mute());
    // The pause leaves the store alone: sound keeps the player's 0 and music still has no key.
    EXPECT_EQ(preferences.GetInt(AudioManager::SOUND_KEY, -1), 0);
    EXPECT_FALSE(preferences.HasKey(AudioManager::MUSIC_KEY));

    engine.SetPaused(false);
    // Resuming sets each source from its stored switch, so sounds stay muted and music comes back.
    EXPECT_TRUE(Sounds(*audio).Mute());
    EXPECT_FALSE(Music(*audio).Mute());
    EXPECT_FALSE(audio->IsSoundActive());
    EXPECT_TRUE(audio->IsMusicActive());
}

TEST_F(AudioManagerTest, AProcessKilledWhilePausedComesBackWithTheStoredSwitches)
{
    AudioManager* audio = Start(preferences);
    audio->SetIsMusicActive(false);
    engine.Step();
    engine.SetPaused(true);
    engine.DestroyImmediate(audio->GetSceneObject()); // no resume ever comes

    AudioManager* restarted = Start(preferences);
    // Sound was muted only by the pause, which was not stored, so the new service starts with it
    // on.
    EXPECT_TRUE(restarted->IsSoundActive());
    EXPECT_FALSE(restarted->IsMusicActive());
    EXPECT_FALSE(Sounds(*restarted).Mute());
}

TEST_F(AudioManagerTest, SoundsPlayOnceAtTheirVolumeAndPitchWhenTheirClipHasLoaded)
{
    AudioManager* audio = Start(preferences);
    audio->PlaySound("SfxBtn", 1.25f);
    EXPECT_TRUE(Calls().empty()); // the clip loads on the next frame
    engine.Step();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls().back().kind, AudioDevice::CallKind::PlayOneShot);
    EXPECT_EQ(Calls().back().source, "Sounds");
    EXPECT_EQ(Calls().back().clip, "click");
    // The volume is that of the \"SfxBtn\" entry, while the pitch is the one passed to the call.
    EXPECT_FLOAT_EQ(Calls().back().volume, 0.5f);
    EXPECT_FLOAT_EQ(Calls().back().pitch, 1.25f);

    audio->PlaySound("SfxBtn"); // loaded now: at once
    EXPECT_EQ(Calls().size(), 2u);
    // The call without a pitch sets it back to 1, so the 1.25 of the earlier sound doesn't carry
    // over.
    EXPECT_FLOAT_EQ(Sounds(*audio).Pitch(), 1.0f);
}

TEST_F(AudioManagerTest, UnknownEmptyAndRefusedSoundsPlayNothing)
{
    AudioManager* audio = Start(preferences);
    // With the clips loaded, an accepted sound would show in the calls at once, so silence here
    // can't come from a pending load.
    LoadClips();
    audio->PlaySound("");
    audio->PlaySound("Nope");
    // This refuses a known sound and also the music asked for below.
    audio->SetCanPlay(false);
    audio->PlaySound("SfxBtn");
    audio->PlayMusic("MusicIngame", 0.0f);
    engine.Step();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(AudioManagerTest, ClipsThatDoNotLoadPlayNothingAndSaySo)
{
    AudioManager* audio = Start(preferences);
    audio->PlaySound("Missing");
    audio->PlaySound("NotAClip");
    engine.Step();
    EXPECT_TRUE(Calls().empty());
    // One error for the asset that doesn't exist and one for the sprite; an unknown name, in
    // contrast, logs no error.
    EXPECT_EQ(log.Count(Level::Error, "PlaySoundCommand: the clip of"), 2);
}

TEST_F(AudioManagerTest, ACooldownRefusesSoundsForItsTime)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    audio->PlaySound("SfxBtn", 1.0f, 0.5f);
    engine.StepFrames(12); // 0.2 s
    // The cooldown of the first sound also refuses this one, which asks for none itself.
    audio->PlaySound("SfxBtn");
    EXPECT_EQ(Calls().size(), 1u);
    // These frames add to the 12 before: 36 / 60 = 0.6 s, past the 0.5 s cooldown.
    engine.StepFrames(24); // 0.6 s
    audio->PlaySound("SfxBtn");
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(AudioManagerTest, MusicFadesTheOldTrackOutAndTheNewOneIn)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    engine::AudioSource& music = Music(*audio);
    audio->PlayMusic("MusicIngame", 1.0f);
    // Nothing was playing: no fade-out, the track rises at once.
    EXPECT_EQ(music.Clip()->name, "theme");
    EXPECT_TRUE(music.IsPlaying());
    // 70 frames are about 1.17 s, enough for the one-second rise to end exactly on the entry's
    // volume.
    engine.StepFrames(70);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);

    audio->PlayMusic("Boss", 1.0f);
    engine.StepFrames(29);
    // 29 frames are nearly half of the one-second fade-out, so about half of 0.8 is left and the
    // old clip is still on.
    EXPECT_NEAR(music.Volume(), 0.4f, 0.03f);
    EXPECT_EQ(music.Clip()->name, "theme");
    ASSERT_TRUE(engine.StepUntil([&] { return music.Clip()->name == "boss"; }, 32));
    // One frame in LoadClips, 70 of the first rise and about 60 of fade-out make 131 / 60, roughly
    // 2.2 s. The fade-out alone thus takes the whole fade time, and the rise takes it again.
    EXPECT_NEAR(engine.Time().RealtimeSinceStartup(), 2.2, 0.05);
    EXPECT_LT(music.Volume(), 0.03f);
    engine.StepFrames(30);
    // Half a second into the rise the volume is half of the new track's 0.6.
    EXPECT_NEAR(music.Volume(), 0.3f, 0.03f);
    engine.StepFrames(32);
    EXPECT_FLOAT_EQ(music.Volume(), 0.6f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioManagerTest, AFadeTimeOfZeroOrLessSwitchesAtOnce)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    engine::AudioSource& music = Music(*audio);
    audio->PlayMusic("MusicIngame", 0.0f);
    EXPECT_EQ(music.Clip()->name, "theme");
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    audio->PlayMusic("Boss", -1.0f);
    EXPECT_EQ(music.Clip()->name, "boss");
    EXPECT_FLOAT_EQ(music.Volume(), 0.6f);
    engine.Step();
    // A fade time of zero used as a divisor would give NaN, and the extra frame lets a fade still
    // running show itself.
    EXPECT_FALSE(std::isnan(music.Volume()));
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioManagerTest, AnUnknownTrackFadesTheMusicOutAndLeavesItSilent)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    engine::AudioSource& music = Music(*audio);
    audio->PlayMusic("MusicIngame", 0.0f);
    audio->PlayMusic("Nothing", 0.5f);
    // 40 frames are about 0.67 s, longer than the half-second fade-out.
    engine.StepFrames(40);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), nullptr);
    EXPECT_EQ(music.Volume(), 0.0f);
}

TEST_F(AudioManagerTest, ANewerChangeTakesOverFromWhereTheOldFadeWas)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    engine::AudioSource& music = Music(*audio);
    audio->PlayMusic("MusicIngame", 0.0f);
    audio->PlayMusic("Boss", 1.0f);
    engine.StepFrames(29);
    // About 0.41, as the fade-out from 0.8 is nearly half done.
    const float reached = music.Volume();
    audio->PlayMusic("MusicIngame", 1.0f);
    // No frame has run since the call, so the new fade takes its first small step within it. The
    // two bounds rule out a jump back to 0.8 or down to silence.
    EXPECT_LT(music.Volume(), reached);
    EXPECT_GT(music.Volume(), reached * 0.9f);
    // 200 frames cover a second of fade-out and a second of rise, with time left for the replaced
    // change to Boss to show if it were still running.
    engine.StepFrames(200);
    EXPECT_EQ(music.Clip()->name, "theme");
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
}

TEST_F(AudioManagerTest, AReplacedChangeStillWaitingForItsClipNeverStarts)
{
    AudioManager* audio = Start(preferences);
    engine::AudioSource& music = Music(*audio);
    // LoadClips is left out on purpose, so this change is still waiting when the next one replaces
    // it.
    audio->PlayMusic("Boss", 0.0f); // its clip loads on the next frame
    audio->PlayMusic("Nothing", 0.0f);
    // Boss would have loaded within these frames, so the missing clip shows that the replaced
    // change was dropped and not just late.
    engine.StepFrames(3);
    EXPECT_EQ(music.Clip(), nullptr);
    EXPECT_FALSE(music.IsPlaying());
}

} // namespace
