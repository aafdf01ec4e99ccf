/*
 * Checks that a click on a button ends up as a recorded audio call for the sound its component
 * names, and that the installer template from the content folder yields a working audio service.
 * The fixture tests inject the click component by hand from a local container. The last test uses
 * no fixture: it builds engine, store and container itself and goes through loading, installing
 * and starting. Where sound is expected, the recorded audio calls decide the result.
 */
#include "AudioFixture.h"

#include "modules/audio/AudioInstaller.h"
#include "modules/audio/ButtonClickSound.h"

#include "engine/context/MonoInstaller.h"
#include "engine/ui/Button.h"

using namespace audio_testing;
using engine::Log::Level;

namespace {

class ButtonClickSoundTest : public AudioFixture {
protected:
    ButtonClickSound* AddClickSound(engine::SceneObject& object, std::string soundName)
    {
        auto* clickSound = object.AddComponent<ButtonClickSound>();
        clickSound->SetSoundName(std::move(soundName));
        // The component is added directly and gets its dependencies only here, so a test has to
        // bind IAudioManager before calling this.
        container.Inject(static_cast<engine::Behaviour&>(*clickSound));
        return clickSound;
    }

    engine::DiContainer container;
};

TEST_F(ButtonClickSoundTest, EveryClickPlaysTheNamedSoundAndAnEmptyNameNothing)
{
    AudioManager* audio = Start(preferences);
    LoadClips();
    container.Bind<IAudioManager>().FromInstance(static_cast<IAudioManager*>(audio));

    engine::SceneObject* named = engine::SceneObject::Create("Play");
    auto* button = named->AddComponent<engine::Button>();
    AddClickSound(*named, "SfxBtn");
    engine::SceneObject* silent = engine::SceneObject::Create("Close");
    auto* silentButton = silent->AddComponent<engine::Button>();
    AddClickSound(*silent, "");

    button->Click();
    button->Click();
    // The third click adds no call, so the count stays at the two from the named button.
    silentButton->Click();
    EXPECT_EQ(Calls().size(), 2u);
    // Playing is asked for by sound name, but the record holds the clip behind it: "SfxBtn" comes
    // out as "click".
    EXPECT_EQ(Calls().back().clip, "click");

    // Only the sound component goes; the button stays clickable, and the unchanged count shows
    // that the destroyed component no longer answers it.
    engine.DestroyImmediate(*named->GetComponent<ButtonClickSound>());
    button->Click();
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(ButtonClickSoundTest, WithoutAButtonItSaysSo)
{
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    object->AddComponent<ButtonClickSound>();
    EXPECT_TRUE(log.Contains(Level::Error, "ButtonClickSound: Awake(): 'Label' has no button"));
}

// The installer and the service template as the content folder has them.
TEST(AudioInstallerTest, TheContentsInstallerMakesTheServiceWhenTheContainerStarts)
{
    engine::Engine engine;
    engine::LogCapture log;
    Pinfray::RegisterGameTypes();
    engine::MemoryKeyValueStore preferences;
    engine::DiContainer container;
    container.Bind<engine::IKeyValueStore>().FromInstance(&preferences);

    auto installerTemplate = engine.Extension<engine::AssetStore>().LoadResource<engine::Template>("Installers/AudioInstaller");
    ASSERT_TRUE(installerTemplate);
    engine::SceneObject* installers = installerTemplate->Instantiate(container);
    ASSERT_NE(installers, nullptr);
    // Installing only prepares the container; the services are looked up after Start.
    for (engine::MonoInstaller* installer : installers->GetComponentsInChildren<engine::MonoInstaller>(true)) container.Install(*installer);
    container.Start();

    auto* audio = container.TryResolve<IAudioManager>();
    ASSERT_NE(audio, nullptr);
    auto* database = container.TryResolve<IAudioDatabase>();
    ASSERT_NE(database, nullptr);
    EXPECT_NE(database->GetSoundByName("SfxBtn"), nullptr);
    EXPECT_NE(database->GetSoundByName("MusicIngame"), nullptr);

    audio->PlaySound("SfxBtn");
    audio->PlayMusic("MusicIngame", 0.5f);
    engine.StepFrames(40);
    const auto& calls = engine.Extension<engine::AudioDevice>().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::AudioDevice::CallKind::PlayOneShot);
    EXPECT_EQ(calls[1].kind, engine::AudioDevice::CallKind::Play);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

} // namespace
