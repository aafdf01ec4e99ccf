#pragma once

#include "modules/core/loading/ConfigsInstaller.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <memory>

namespace engine {
class SignalBus;
}

namespace Game {

// The game's installer of the application-wide container: its config assets, the player's
// fighter once its template has loaded, and the signals of the fight.
class GameInstaller : public Orvex::Modules::Core::Loading::ConfigsInstaller {
public:
    void InstallBindings() override;

    // In the order they are declared.
    static void DeclareSignals(engine::SignalBus& signalBus);

    // Loads the template and, when it arrives, binds T in the container as the component on a
    // new instance of it: one instance, made at once rather than on first use, so the fighter
    // is there as soon as its template is. A template that fails to load or has no T is logged.
    template <class T>
    static void BindLoadedTemplateComponent(engine::DiContainer& container, engine::AssetReference reference);

    static const engine::FieldTable<GameInstaller>& Fields();

protected:
    engine::AssetReference m_playerPrefabReference;
};

template <class T>
void GameInstaller::BindLoadedTemplateComponent(engine::DiContainer& container, engine::AssetReference reference)
{
    auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    const engine::AssetHandle<engine::Template> handle = reference.Load<engine::Template>(store);
    handle.AddCompleted([&container, id = reference.Id()](const engine::AssetHandle<engine::Template>& loaded) {
        const engine::Template* prototype = loaded.Result();
        engine::SceneObject* instance = prototype ? prototype->Instantiate(container) : nullptr;
        T* component = instance ? instance->GetComponentInChildren<T>(true) : nullptr;
        if (!component) {
            engine::Log::Error("GameInstaller: the template {} gave no component to bind: {}", id, loaded.Error());
            if (instance) engine::Destroy(instance);
            return;
        }
        engine::Engine::Current().KeepAlive(*instance);
        container.Bind<T>().FromInstance(component).AsCached();
    });
}

} // namespace Game
