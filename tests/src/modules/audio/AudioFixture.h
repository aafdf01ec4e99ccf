/*
 * Builds a working audio service without shipped content: scratch assets, a clip database and a
 * template are prepared once per test, and Start instantiates a service from them in a container
 * of its own. Services started in one test share the engine and the database, and share settings
 * when given the same store, so a second Start acts as a restart. Played sounds are read from the
 * audio device's list of calls, and music from the state of its source.
 */
#pragma once

#include "GameTypes.h"
#include "modules/audio/AudioDatabase.h"
#include "modules/audio/AudioManager.h"
#include "modules/audio/ChangeMusicCommand.h"
#include "modules/audio/PlaySoundCommand.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace audio_testing {

using namespace Orvex::Modules::Audio;
using engine::testing::AssetId;

// The audio service as its installer makes it, over a scratch content folder with three clips
// ("click" 1, "theme" 2, "boss" 3) and a template of the service object with its two sources.
class AudioFixture : public ::testing::Test {
protected:
    // The source references are paths that begin with the root's name, so renaming the root or a
    // child means changing them too.
    static constexpr const char* ServiceTemplate = R"({"name": "AudioManager",
        "components": [{"$type": "Orvex.Modules.Audio.AudioManager, Pinfray",
                        "soundsSource": {"component": "AudioManager/Sounds"},
                        "musicSource": {"component": "AudioManager/Music"}}],
        "children": [{"name": "Sounds", "components": [{"$type": "Engine.AudioSource, Engine"}]},
                     {"name": "Music", "components": [{"$type": "Engine.AudioSource, Engine"}]}]})";

    AudioFixture()
    {
        // The types have to be registered before the template is created, as its components are
        // named by type strings.
        Pinfray::RegisterGameTypes();
        // Asset 4 is a sprite on purpose: a database entry points to it to test an asset that
        // exists but is no clip.
        content.Add({1, "Audio/click", {}, "audio/click.json", "audio"}, R"({"name": "click", "length": 0.2})")
            .Add({2, "Audio/theme", {}, "audio/theme.json", "audio"}, R"({"name": "theme", "length": 60})")
            .Add({3, "Audio/boss", {}, "audio/boss.json", "audio"}, R"({"name": "boss", "length": 60})")
            .Add({4, "Icons/coin", {}, "sprites/coin.json", "sprite"}, R"({"name": "coin", "width": 8, "height": 8})");
        // The variable is set only around the first request for the asset store, which takes its
        // folder from it then; unsetting it keeps the scratch folder from leaking into other tests
        // of the process.
        setenv("PINFRAY_CONTENT_DIR", content.Root().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        unsetenv("PINFRAY_CONTENT_DIR");

        // The last number is the entry's volume, which the tests expect at the source. \"Missing\"
        // refers to asset 99, which the scratch content doesn't have.
        database->audioClips = {{"SfxBtn", engine::AssetReference(AssetId(1)), 0.5f}, {"MusicIngame", engine::AssetReference(AssetId(2)), 0.8f},
            {"Boss", engine::AssetReference(AssetId(3)), 0.6f}, {"NotAClip", engine::AssetReference(AssetId(4)), 1.0f},
            {"Missing", engine::AssetReference(AssetId(99)), 1.0f}};
        std::string error;
        service = engine::Template::Create(nlohmann::ordered_json::parse(ServiceTemplate), nullptr, error);
        EXPECT_TRUE(service) << error;
    }

    // A new service object over `preferences`, as a fresh start of the game would make it.
    AudioManager* Start(engine::IKeyValueStore& preferences)
    {
        // Earlier containers are kept until the test ends, so a service started before still has
        // its bindings. Held by pointer, they also stay at the same address when the vector grows.
        containers.push_back(std::make_unique<engine::DiContainer>());
        engine::DiContainer& container = *containers.back();
        // The store is bound by address, so it has to outlive the service that uses it.
        container.Bind<engine::IKeyValueStore>().FromInstance(&preferences);
        container.Bind<IAudioDatabase>().FromInstance(std::static_pointer_cast<IAudioDatabase>(database));
        container.Bind<PlaySoundCommand::Factory>().AsSingle();
        container.Bind<ChangeMusicCommand::Factory>().AsSingle();
        container.Start();
        engine::SceneObject* object = service->Instantiate(container);
        return object ? object->GetComponent<AudioManager>() : nullptr;
    }

    // The clips that exist loaded, so fades start on the frame they are asked for; the service's
    // first frame has run.
    void LoadClips()
    {
        // The clips are loaded into the shared database entries, so services started later find
        // them loaded as well.
        for (const char* name : {"SfxBtn", "MusicIngame", "Boss"}) database->GetSoundByName(name)->audioClip.Load(engine.Extension<engine::AssetStore>());
        engine.Step();
    }

    // The source is found by the child name from the template; the manager must not be null.
    static engine::AudioSource& Sounds(AudioManager& manager) { return *manager.GetSceneObject().GetTransform().Find("Sounds")->GetSceneObject().GetComponent<engine::AudioSource>(); }
    static engine::AudioSource& Music(AudioManager& manager) { return *manager.GetSceneObject().GetTransform().Find("Music")->GetSceneObject().GetComponent<engine::AudioSource>(); }

    const std::deque<engine::AudioDevice::Call>& Calls() { return engine.Extension<engine::AudioDevice>().Calls(); }

    // Members are destroyed in reverse order, so the engine goes before the containers, the
    // database and the scratch content that its objects were made from.
    engine::testing::TestContent content;
    std::shared_ptr<AudioDatabase> database = std::make_shared<AudioDatabase>();
    std::vector<std::unique_ptr<engine::DiContainer>> containers;
    engine::Engine engine;
    engine::LogCapture log;
    engine::MemoryKeyValueStore preferences;
    std::shared_ptr<engine::Template> service;
};

} // namespace audio_testing
