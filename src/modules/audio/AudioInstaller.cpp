/*
 * Loads the audio database and the manager's template as resources, then binds the database, the
 * command factories and the manager.
 */
#include "modules/audio/AudioInstaller.h"

#include "modules/audio/AudioDatabase.h"
#include "modules/audio/AudioManager.h"
#include "modules/audio/ChangeMusicCommand.h"
#include "modules/audio/PlaySoundCommand.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"

namespace Orvex::Modules::Audio {

void AudioInstaller::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    // When the database does not load, nothing is bound for it here and the rest goes on;
    // AudioManager checks its database pointer before each lookup.
    if (auto database = store.LoadResource<AudioDatabase>(audioDatabase))
        Container().Bind<IAudioDatabase>().FromInstance(std::shared_ptr<IAudioDatabase>(std::move(database))).AsSingle();
    Container().Bind<PlaySoundCommand::Factory>().AsSingle();
    Container().Bind<ChangeMusicCommand::Factory>().AsSingle();
    // Comes last, because the manager is made at once and its Inject asks for the database and
    // both factories.
    BindPrefab<AudioManager, IAudioManager>(store.LoadResource<engine::Template>(m_audioManagerPrefab));
}

const engine::FieldTable<AudioInstaller>& AudioInstaller::Fields()
{
    static const auto table = engine::FieldTable<AudioInstaller>{}
        .Add("m_audioManagerPrefab", &AudioInstaller::m_audioManagerPrefab)
        .Add("audioDatabase", &AudioInstaller::audioDatabase);
    return table;
}

} // namespace Orvex::Modules::Audio
