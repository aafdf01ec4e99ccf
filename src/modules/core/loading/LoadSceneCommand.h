#pragma once

#include "modules/core/loading/SceneLoadingSettings.h"

#include "framework/commands/AbstractCommand.h"

#include "engine/context/SceneContexts.h"
#include "engine/core/Event.h"
#include "engine/di/Factory.h"

namespace engine {
class ContainerSceneLoader;
class Injector;
class Scene;
} // namespace engine

namespace Orvex::Modules::Core::Loading {

// Loads one scene through the container-aware loader and completes once that scene has loaded.
class LoadSceneCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<LoadSceneCommand, SceneLoadingSettings> {};

    explicit LoadSceneCommand(SceneLoadingSettings settings);
    ~LoadSceneCommand() override;

    void Inject(engine::Injector& injector);
    // Completes with failure when the scene is not in the build list.
    void Execute() override;

protected:
    // Installed into the new scene's container; none here.
    virtual engine::SceneContexts::ExtraBindings ExtraBindingsFunc();
    const SceneLoadingSettings& Settings() const { return m_settings; }

private:
    void StopListening();

    SceneLoadingSettings m_settings;
    engine::ContainerSceneLoader* m_sceneLoader = nullptr;
    engine::Event<engine::Scene&, engine::LoadSceneMode>::Id m_listener = 0;
};

} // namespace Orvex::Modules::Core::Loading
