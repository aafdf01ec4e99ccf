/*
 * Starts an asynchronous scene load and completes when the engine announces a scene of the same
 * name. Execute subscribes to the engine's SceneLoaded event before it asks the loader, and
 * StopListening ends the subscription on success, refusal and destruction alike. Derived commands
 * change only what is bound, through ExtraBindingsFunc.
 */
#include "modules/core/loading/LoadSceneCommand.h"

#include "engine/context/ContainerSceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Core::Loading {

LoadSceneCommand::LoadSceneCommand(SceneLoadingSettings settings)
    : m_settings(std::move(settings))
{
}

LoadSceneCommand::~LoadSceneCommand()
{
    StopListening();
}

void LoadSceneCommand::Inject(engine::Injector& injector)
{
    injector.Get(m_sceneLoader);
}

void LoadSceneCommand::Execute()
{
    if (!m_sceneLoader) {
        engine::Log::Error("Scene '{}' not loaded: no scene loader was injected", m_settings.m_name);
        OnCompleted(false);
        return;
    }
    // A second Execute drops the earlier subscription, so one command never listens twice.
    StopListening();
    // Another scene loading meanwhile must not complete this command.
    m_listener = engine::Engine::Current().Scenes().SceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.Name() != m_settings.m_name) return;
        StopListening();
        OnCompleted(true);
    });
    // False means the load was refused; no event will follow, so the command must stop listening
    // and fail here.
    if (!m_sceneLoader->LoadSceneAsync(m_settings.m_name, m_settings.m_mode, ExtraBindingsFunc())) {
        StopListening();
        OnCompleted(false);
    }
}

engine::SceneContexts::ExtraBindings LoadSceneCommand::ExtraBindingsFunc()
{
    return {};
}

void LoadSceneCommand::StopListening()
{
    // Zero marks no subscription, which makes repeated calls harmless. The engine can be gone
    // before the command at shutdown, and then there is no event left to unsubscribe from.
    if (m_listener == 0 || !engine::Engine::HasCurrent()) return;
    engine::Engine::Current().Scenes().SceneLoaded.Remove(m_listener);
    m_listener = 0;
}

} // namespace Orvex::Modules::Core::Loading
